#pragma once

#include "component/Panel.h"
#include "trade/storage/Item.h"

class Button1;
class CountdownLabel;

// The limited-time offer: three goods for one price in diamonds, while a countdown runs.
class LimitBuyPanel : public Panel {
public:
    static LimitBuyPanel* create() { return make<LimitBuyPanel>(); }
    bool init();

    void buyNow();

private:
    struct Goods {
        Item item;
        Node* node = nullptr;
    };

    void addFrame();
    void addPrices(int undiscounted);
    Node* createItem(int itemId, int count, int price);
    void remainTime(int secondsLeft);

    std::vector<Goods> goods_;
    CountdownLabel* countdown_ = nullptr;
    Button1* buyButton_ = nullptr;
    Sprite* diamondIcon_ = nullptr;
};
