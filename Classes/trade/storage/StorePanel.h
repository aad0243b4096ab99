#pragma once

#include "component/Panel.h"
#include "component/Ui.h"

class ItemStore;

// What the barn's and the warehouse's panels share: the fill bar, the upgrade button and the list of the stock.
class StorePanel : public Panel {
public:
    void updateNum();

protected:
    bool initStore(const ItemStore& store, const char* titleKey, Node* list, Point listAt,
                   std::function<void()> upgrade);
    // Pictures of the panel's own, laid with the frame and under everything else.
    virtual void addOrnaments() {}

    Node* upgradeButton_ = nullptr;

private:
    const ItemStore* store_ = nullptr;
    ui::Bar bar_;
};
