#pragma once

#include "Prelude.h"

struct ConfigFileModel;

// How many the player owns against the limit.
class NumDisplay : public Node {
public:
    static NumDisplay* create() { return make<NumDisplay>(); }
    bool init();

    Label* label = nullptr;
};

// An amount of one kind of money, or a decoration's score.
class MoneyDisplay : public Node {
public:
    static constexpr int kScore = 8;

    static MoneyDisplay* create() { return make<MoneyDisplay>(); }
    bool init();
    void setType(int moneyType, int amount);

private:
    Sprite* background_ = nullptr;
    Sprite* icon_ = nullptr;
    Label* label_ = nullptr;
};

// The price of a shop row: coins or diamonds, or up to four gems (quan), and a decoration's score.
class DisplayQuanContrain : public Node {
public:
    static DisplayQuanContrain* create() { return make<DisplayQuanContrain>(); }
    void setType(const ConfigFileModel& row, int priceOverride);
};
