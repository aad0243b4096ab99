#pragma once

#include "component/BaseTableViewCell.h"

class BaseTableViewNode;
struct MarketInfo;

// The price tag of a counter.
class MoneyDisplayMarketCell : public Node {
public:
    enum class Kind { Coins, Words };

    static MoneyDisplayMarketCell* create() { return make<MoneyDisplayMarketCell>(); }
    bool init();
    void setStat(Kind kind);
    void setText(std::string_view text) { label_->setString(text); }

private:
    Label* label_ = nullptr;
};

// One counter of the market. It keeps only its number, and reads its goods from the player's state.
class MarketCounterCell : public BaseTableViewCell {
public:
    enum class State { OnSale, Empty, Sold, ToCollect, LockedShelf, ForSale };

    static MarketCounterCell* create(TableView* table) { return make<MarketCounterCell>(table); }
    // The record of a counter of the market on screen; null while it is empty.
    static MarketInfo* entryAt(int counterNumber);
    bool init(TableView* table);
    void initUI() override {}

    void setAll(int counterNumber);

private:
    State state() const;
    void setStat(State shown);
    void addOne(const MarketInfo& goods, bool sold, bool advertised, bool locked);
    void addBuyer(const MarketInfo& goods);
    void addPriceTag(MoneyDisplayMarketCell::Kind kind, std::string_view text);

    void tapped();
    void buyGoods(const MarketInfo& goods);
    void collect(int price);

    int counterNumber_ = 0;
    Sprite* back_ = nullptr;
    Node* content_ = nullptr;
    BaseTableViewNode* touchNode_ = nullptr;
};
