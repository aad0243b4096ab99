#pragma once

#include "component/Panel.h"

// The three gift packs that come with a first purchase. Closing it leads back to the recharge shop.
class RechargeGiftsPanel : public Panel {
public:
    static RechargeGiftsPanel* create() { return make<RechargeGiftsPanel>(); }
    bool init();
    void closePanel() override { rechargeNow(); }

    void setCzType(int page) { page_ = page; }
    void rechargeNow();

private:
    int page_ = 0;
};
