#pragma once

#include "Prelude.h"

class Button1;
class DoubleLabelNode;

/// The first tab of the events window: the player's own part of the current event.
class HuoDong1 : public Node {
public:
    static HuoDong1* create() { return make<HuoDong1>(); }
    bool init();

private:
    void initDoubleUi();
    void initActivityUi();
    void addTimeLeft(Point clockAt, Point captionAt, Point countAt);
    void textLabel(const std::string& text, int number);
    void showProgress();
    void setItemList(Node* row);
    void giveGoods(int stageIndex, Button1* button);

    Node* progress_ = nullptr;  // the bar
    Node* stageRow_ = nullptr;  // the stages' rewards, over the bar and the text block
    DoubleLabelNode* number_ = nullptr;
};
