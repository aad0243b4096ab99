/*
 * Lets the player set up a sale while serving as data source for its own table, which asks it for
 * the number, size and content of its cells. The count and price being chosen live together in one
 * SaleOffer value, separate from the labels and buttons that present them.
 */
#pragma once

#include "component/Panel.h"
#include "component/Ui.h"
#include "trade/market/SaleOffer.h"
#include "trade/storage/Item.h"

class Button1;
class CountdownLabel;
class ItemBase;
class ItemStore;
class StepButton;
class TickBox;

// Puts goods on an empty counter: which, how many, at what price, and with an advert or not.
class MarketStorPanel : public Panel, public TableDataSource {
public:
    static MarketStorPanel* create() { return make<MarketStorPanel>(); }
    bool init();
    void clearAdCDEnd() override;

    void shopTabChangeFun(int tab);
    void clickOne(Item stock);
    void setCurMarketStoreCell(Item stock);
    void saleClick();

    int numberOfCells(TableView* table) override;
    Size cellSizeAt(TableView* table, int index) override;
    TableCell* cellAt(TableView* table, int index) override;

    int counterNumber = 0;  // the counter being filled; set by whoever opens the panel

private:
    void addTabs();
    void initFirstStor();
    void addSteppers();
    void addAdvertControls();
    const ItemStore& store() const;
    void resetData();
    void updateNowNum();
    void showOffer();
    void openAllButton();
    void closeAllButton();
    void SetSaleNum();
    void SetSaleMoney();
    void addGrid();
    void clearAdCD();
    void scheduleAD();

    int tab_ = 0;
    std::vector<Item> items_;
    int itemId_ = 0;
    // Starts as the default offer: count 0 with a ceiling of 0 and price 0, so canAdd, canRemove
    // and canLower are false until a real offer replaces it.
    SaleOffer offer_;

    ui::Bar bar_;
    TableView* table_ = nullptr;
    Node* side_ = nullptr;
    // Held weakly, unlike the raw pointers around it, so test it before use.
    Weak<ItemBase> icon_;
    Sprite* countDisplay_ = nullptr;
    Label* countLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
    Sprite* coinIcon_ = nullptr;
    StepButton* fewer_ = nullptr;
    StepButton* more_ = nullptr;
    StepButton* cheaper_ = nullptr;
    StepButton* dearer_ = nullptr;
    TickBox* advertBox_ = nullptr;
    Button1* coolDownButton_ = nullptr;
    CountdownLabel* advertLabel_ = nullptr;
    Button1* saleButton_ = nullptr;
};
