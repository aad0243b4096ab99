#pragma once

#include "Prelude.h"
#include "data/records/MarketRecords.h"

/// One entry of the advert board: a player's advert, the special offer (tehui), or the link to the web page.
class AdvertPanelCell : public Node {
public:
    static AdvertPanelCell* create(int index, const AdvertInfo& info, TableView* table) {
        return make<AdvertPanelCell>(index, info, table);
    }
    bool init(int index, const AdvertInfo& info, TableView* table);

private:
    bool isWebEntry() const { return info_.banner == 1 && index_ <= 1; }
    bool isOffer() const { return info_.kind == 0 && index_ == 0; }
    void initCell(int index, const AdvertInfo& info);
    void addAdvert();
    void addOffer();
    void clickFun(int index);
    void visitSeller(int index);
    void buyOffer();
    void buyTehui(int result);

    AdvertInfo info_;
    int index_ = 0;
    Node* card_ = nullptr;
    Sprite* goods_ = nullptr;
};
