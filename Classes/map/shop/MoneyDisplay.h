#pragma once

#include "Prelude.h"

// An amount of one kind of money, or a decoration's score.
class MoneyDisplay : public Node {
public:
    static constexpr int kScore = 8;

    static MoneyDisplay* create() { return make<MoneyDisplay>(); }
    // Coins and diamonds stand alone on the wide plate; gems come in pairs on the narrow one.
    static bool isCoinsOrDiamonds(int moneyType);
    bool init();
    void setType(int moneyType, int amount);

private:
    Sprite* background_ = nullptr;
    Sprite* icon_ = nullptr;
    Label* label_ = nullptr;
};
