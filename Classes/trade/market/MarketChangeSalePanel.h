/*
 * Declares a panel whose create() takes no counter number; init2() receives it in a separate call.
 */
#pragma once

#include "component/Panel.h"

class Button1;
class CountdownLabel;
class TickBox;

// A counter that has goods on sale: advertise them, or take them off.
class MarketChangeSalePanel : public Panel {
public:
    static MarketChangeSalePanel* create() { return make<MarketChangeSalePanel>(); }
    bool init();
    void init2(int counterNumber);
    void clearAdCDEnd() override;
    void clearCdFun();
    void onTouchEnded();

    void advertise();
    void delItem();

private:
    void addGoods(int itemId, int count, int price);
    void addAdvertControls();
    void clearAdCD();
    void scheduleAD();

    // 0 is itself a number that MarketCounterCell::entryAt() accepts, so this default does not
    // mark a panel without a counter.
    int counterNumber_ = 0;
    bool advertised_ = false;
    CountdownLabel* advertLabel_ = nullptr;
    TickBox* advertBox_ = nullptr;
    Button1* coolDownButton_ = nullptr;
    Button1* advertButton_ = nullptr;
};
