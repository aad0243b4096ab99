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
    void addAdvert(Node* card);
    void addOffer(Node* card);
    void clickFun();
    void visitSeller();
    void buyOffer();

    AdvertInfo info_;
    int index_ = 0;
    Sprite* goods_ = nullptr;
};
