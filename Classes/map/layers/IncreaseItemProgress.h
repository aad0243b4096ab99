#pragma once

#include "Prelude.h"

// A store's fill bar, which slides in at the right edge of the screen while items fly into that store.
class IncreaseItemProgress : public Node {
public:
    enum StoreType { Barn = 1, Warehouse, FlowerStore };
    enum class BarState { Hidden, SlidingIn, Shown, SlidingOut };

    static IncreaseItemProgress* createIncreaseProgress(int storeType) { return make<IncreaseItemProgress>(storeType); }
    bool init(int storeType);

    void eject();
    void setProgressInceaseValue(int landed, bool mayRetract);
    void takeBack();
    void nowTakeBack();

    Sprite* storeIcon = nullptr;
    int flyingItems = 0;  // counted by the HUD
    BarState barState = BarState::Hidden;

private:
    void slideTo(float x, std::function<void()> arrived);
    void ejectOver();
    void takeBackOver();
    int capacity() const;
    int stored() const;

    int storeType_ = Barn;
    int shownCount_ = 0;
    Label* countLabel_ = nullptr;
    ProgressTimer* bar_ = nullptr;
};
