#pragma once

#include "Prelude.h"

class HaveNeedLabel;

// One tool that an upgrade takes: the stock against the need, and the shortfall for diamonds.
class ContainerUpLvElements : public Node {
public:
    static ContainerUpLvElements* createUpLvElements(int toolId, int need);
    void initElements(int toolId, int need);

    int getItemModelId() const { return toolId_; }
    int getItemNum() const { return need_; }
    bool isSatisfied() const { return shortfall() <= 0; }

private:
    int shortfall() const;
    int cost() const;
    void showStock();
    void buyShortfall();
    void eventFunction(const Event& event);

    int toolId_ = 0;
    int need_ = 0;
    bool buying_ = false;
    HaveNeedLabel* stock_ = nullptr;
    Node* footer_ = nullptr;
};
