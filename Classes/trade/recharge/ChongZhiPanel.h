#pragma once

#include "component/Panel.h"

class GridList;
struct ChongZhiData;

// The recharge (chongzhi) shop: diamonds for real money on one page, coins for diamonds on the other.
class ChongZhiPanel : public Panel {
public:
    static constexpr int kDiamondPage = 0;
    static constexpr int kCoinPage = 1;

    static ChongZhiPanel* create() { return make<ChongZhiPanel>(); }
    // Opens a new shop on a page.
    static void open(int page);
    static const std::vector<ChongZhiData>& productsOf(int page);
    ~ChongZhiPanel() override;
    bool init();
    void setType(int page);

    void setGifts() { refresh(); }  // "GIFT": the gift boxes follow the new flags
    void refresh();
    void detectSelector() { pending = false; }

    bool tapsBlocked = false;  // a purchase here has opened another shop, which takes over
    bool pending = true;

private:
    GridList* grid_ = nullptr;
};
