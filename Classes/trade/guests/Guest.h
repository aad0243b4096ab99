#pragma once

#include "component/Panel.h"

// The talk with a visitor: sell, come back later or refuse.
class Guest : public Panel {
public:
    static Guest* create(int slotId) { return make<Guest>(slotId); }
    bool init(int slotId);
    void closePanel() override;

    void okFun();
    void waitFun();
    void noSellFun();

private:
    void addAnswers();
    void addWish();
    void playVoice(int look);

    int slotId_ = 0;
    bool sold_ = false;
};
