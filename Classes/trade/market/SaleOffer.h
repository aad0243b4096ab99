#pragma once

// The count and the total price of a sale that is being set up, each within its limits.
class SaleOffer {
public:
    // Nothing picked: no step is possible.
    SaleOffer() = default;
    // Half the stock at its plain value.
    SaleOffer(int stock, int coinValue);

    int count() const { return count_; }
    int price() const { return price_; }
    int priceCeiling() const;

    bool canAdd() const { return count_ < countCeiling_; }
    bool canRemove() const { return count_ > 1; }
    bool canRaise() const { return price_ < priceCeiling(); }
    bool canLower() const { return price_ > 1; }

    // One more or one fewer, and the price follows by the item's value.
    void AddSaleNum();
    void DelSaleNum();
    void changePrice(int coins);

private:
    int coinValue_ = 0;
    int countCeiling_ = 0;
    int count_ = 0;
    int price_ = 0;
};
