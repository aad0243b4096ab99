#pragma once

#include "component/BaseTableViewCell.h"

class ChongZhiPanel;
struct ChongZhiData;

// One product of the recharge shop.
class ChongZhiCell : public BaseTableViewCell {
public:
    static ChongZhiCell* create(ChongZhiPanel* panel) { return make<ChongZhiCell>(panel); }
    // The cell that is never shown and receives the results of payments.
    static ChongZhiCell* getInstance();
    bool init(ChongZhiPanel* panel);
    void initUI() override;
    void setData(int page, int position);

    // 0 paid, 1 cancelled, anything else failed. Call it on the main thread.
    void setRechargeResult(int code);

    void queren();  // the tap: asks before diamonds are spent
    void clickFun(int answer);
    void giftClick();

private:
    const ChongZhiData* row() const;
    bool takesTaps() const;
    void addPrice(const ChongZhiData& product);
    void addGiftBox();
    static void buyCoins(ChongZhiPanel* panel, int position);

    Weak<ChongZhiPanel> panel_;
    int page_ = 0;
    int position_ = 0;
    Node* back_ = nullptr;
    Node* content_ = nullptr;
};
