/*
 * Declares a panel that keeps the goods on sale and a running clock of its own between opening and
 * purchase.
 */
#pragma once

#include "component/Panel.h"
#include "trade/recharge/RechargeRules.h"
#include "trade/storage/Item.h"

class Button1;

// The limited-time offer: three goods for one price in diamonds, while a countdown runs.
class LimitBuyPanel : public Panel {
public:
    static LimitBuyPanel* create() { return make<LimitBuyPanel>(); }
    bool init();

    void buyNow();

private:
    // One good together with its picture, from which it flies when bought.
    struct Goods {
        Item item;
        Node* node = nullptr;
    };

    void addFrame();
    void addPrices(int undiscounted);
    Node* createItem(int itemId, int count, int price);
    void addCountdown();
    void startCountdown(int seconds);
    void remainTime();
    std::string timeLeftText() const;

    std::vector<Goods> goods_;
    // Holds zero only until startCountdown puts the offer's seconds in.
    rechargeRules::LimitClock clock_{0};
    Label* countdown_ = nullptr;
    Button1* buyButton_ = nullptr;
    Sprite* diamondIcon_ = nullptr;
};
