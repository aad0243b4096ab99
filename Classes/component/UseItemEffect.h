#pragma once

#include "Prelude.h"

/// The picture and minus count of a used item, sinking and fading.
class UseItemEffect : public Node {
public:
    static UseItemEffect* createUseItemEffect(int itemId, int count, float delay) {
        return make<UseItemEffect>(itemId, count, delay);
    }
    bool init(int itemId, int count, float delay) { return initUseItemEffect(itemId, count, delay); }
    bool initUseItemEffect(int itemId, int count, float delay);

    int itemId = 0;
    int count = 0;
    // Of a delivery: unless `total` is 0, the end raises "use_item_effect_play_over" with the text "total,index".
    int total = 0;
    int index = 0;
    bool cancelled = false;  // by a change of scene

private:
    void startPlayeffect();
    void effectPlayOver();
};
