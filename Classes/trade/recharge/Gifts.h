#pragma once

#include "Prelude.h"
#include "data/records/TableRecords.h"

// One first-purchase gift pack: its name, its price and what it holds.
class Gifts : public Node {
public:
    static constexpr int kCount = 3;

    // The flag text reads "1" once the pack has been received.
    static Gifts* create(const std::string& title, int price, const std::string& flag,
                         std::vector<RechargeAwardData> contents) {
        return make<Gifts>(title, price, flag, std::move(contents));
    }
    // Whether the player's gift flag of a pack says that it was received.
    static bool isReceived(int index);
    bool init(const std::string& title, int price, const std::string& flag, std::vector<RechargeAwardData> contents);

    void setTitleName(const std::string& title) { title_ = title; }
    void setMoney(int price) { price_ = price; }
    void setGifts(const std::string& flag) { flag_ = flag; }
    void setRechargeAwardData(std::vector<RechargeAwardData> contents) { contents_ = std::move(contents); }
    static Node* createGift(int itemId, int count, bool received);

private:
    std::string title_;
    int price_ = 0;
    std::string flag_;
    std::vector<RechargeAwardData> contents_;
};
