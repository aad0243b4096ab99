#pragma once

#include "Prelude.h"

/// The first tab of the events window: the player's own part of the current event.
class HuoDong1 : public Node {
public:
    static HuoDong1* create() { return make<HuoDong1>(); }
    bool init();

private:
    void initDoubleUi();
    void initActivityUi();
    void addTimeLeft(Point at);
    void textLabel(const std::string& title, Size size, Point at);
    void showProgress();
    void setItemList();
    void giveGoods(int stageIndex);

    Node* progress_ = nullptr;  // the bar, its number and the stages' rewards
};
