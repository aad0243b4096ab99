#pragma once

#include "Prelude.h"

// One first-purchase gift pack: its name, its price and what it holds.
class Gifts : public Node {
public:
    static constexpr int kCount = 3;

    static Gifts* create(int index) { return make<Gifts>(index); }
    static bool isReceived(int index);
    bool init(int index);

private:
    static Node* createGift(int itemId, int count, bool received);
};
