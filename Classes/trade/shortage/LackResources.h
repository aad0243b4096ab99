#pragma once

#include "component/Panel.h"
#include "trade/shortage/ShortageRules.h"
#include "trade/storage/Item.h"

// Offers the goods that an action lacks for diamonds, and finishes the action when they are bought.
class LackResources : public Panel {
public:
    static LackResources* create() { return make<LackResources>(); }
    // The kind is one of ShortageKind. The flat list (item id, missing count...) is taken over and left empty.
    static LackResources* createLackResources(int kind, int target, int item, std::vector<int>& pairs);
    static LackResources* createLackResources(int kind, int target, int item, std::vector<int>&& pairs) {
        return createLackResources(kind, target, item, pairs);
    }
    bool init();
    void initLackResource(int kind, int target, int item, std::vector<int>& pairs);

    int getPrice() const { return price_; }
    void buyItem();

    int coinAmount = 0;  // credited with the purchase: what a guest pays

private:
    Node* addOne(int itemId, int count);
    void addPriceLine();
    void reportPurchase() const;

    int kind_ = 0;
    int target_ = 0;
    int item_ = 0;
    int price_ = 0;
    std::vector<Item> missing_;
};
