#include <gtest/gtest.h>

#include "trade/balloon/BalloonRules.h"
#include "trade/market/MarketRules.h"
#include "trade/orders/OrderRules.h"
#include "trade/recharge/RechargeRules.h"
#include "trade/shortage/ShortageRules.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/ItemStore.h"
#include "trade/storage/StorageRules.h"

TEST(ItemStore, FillsUpToItsCapacityAndRefusesOneMoreUnchanged) {
    std::map<int, int> contents{{1001, 3}};
    const int capacity = 10;
    ItemStore store(contents, capacity);
    EXPECT_EQ(store.storageItem({1002, 7}), 7);
    EXPECT_EQ(store.getCurrentNum(), 10);
    EXPECT_EQ(store.storageItem({1001, 1}), ItemStore::kFull);
    EXPECT_EQ(store.getItem(1001), 3);
    EXPECT_EQ(store.getCurrentNum(), 10);
}

TEST(ItemStore, TakesTheWholeCountOrNothingAndForgetsAnEmptiedItem) {
    std::map<int, int> contents{{1001, 3}};
    const int capacity = 10;
    ItemStore store(contents, capacity);
    EXPECT_EQ(store.useItem({1001, 5}), -2);
    EXPECT_EQ(store.useItem({1009, 4}), -4);
    EXPECT_EQ(store.getItem(1001), 3);
    EXPECT_EQ(store.useItem({1001, 3}), 0);
    EXPECT_FALSE(contents.contains(1001));
    EXPECT_EQ(store.getCurrentNum(), 0);
}

TEST(ItemStore, AForcedStoreMayOverfillAndThenRefusesToStoreEvenANegativeCount) {
    std::map<int, int> contents{{2001, 8}};
    const int capacity = 10;
    ItemStore store(contents, capacity);
    store.compulsorySave({2001, 5});
    EXPECT_EQ(store.getCurrentNum(), 13);
    EXPECT_EQ(store.storageItem({2001, -2}), ItemStore::kFull);
    EXPECT_EQ(store.getItem(2001), 13);
    EXPECT_EQ(store.storageItem({2001, -3}), 10);
    EXPECT_EQ(store.useItem({2001, 2}), 8);
    store.useAllSurplusItem({2001, 20});
    EXPECT_EQ(store.getCurrentNum(), 0);
    EXPECT_EQ(store.getItem(2001), 0);
}

TEST(StorageRules, EachUpgradeNeedsOneToolMoreThanTheLevel) {
    struct Case {
        UpgradedStore store;
        int capacity, toolsEach, next;
    };
    for (const Case& c : {Case{UpgradedStore::Barn, 50, 1, 75}, Case{UpgradedStore::Barn, 350, 13, 375},
                          Case{UpgradedStore::Warehouse, 1000, 39, 1025},
                          Case{UpgradedStore::Warehouse, 1025, 39, 1075}, Case{UpgradedStore::Flowers, 500, 20, 525}}) {
        const StoreUpgrade upgrade = storeUpgrade(c.store, c.capacity);
        EXPECT_EQ(upgrade.toolsEach, c.toolsEach) << c.capacity;
        EXPECT_EQ(upgrade.nextCapacity, c.next) << c.capacity;
    }
}

TEST(OrderRules, TheWaitGrowsWithTheLevelAndItsPriceIsRoundedUp) {
    EXPECT_EQ(orderRules::waitMinutes(10), 7);
    EXPECT_EQ(orderRules::waitMinutes(40), 30);
    EXPECT_EQ(orderRules::waitMinutes(2), 1);
    EXPECT_EQ(orderRules::speedUpPrice(300, 10), 3);
    EXPECT_EQ(orderRules::speedUpPrice(300, 40), 1);
    EXPECT_EQ(orderRules::speedUpPrice(0, 40), 0);
}

TEST(BalloonRules, ABoxPaysByTheItemsWorth) {
    EXPECT_EQ(balloonRules::boxCoins(10, 5), 90);
    EXPECT_EQ(balloonRules::boxExperience(10, 5), 90);
    EXPECT_EQ(balloonRules::boxExperience(10, INT32_MAX), INT32_MAX);
    EXPECT_EQ(balloonRules::boxCoins(10, INT32_MAX), INT32_MAX);
    EXPECT_EQ(balloonRules::friendFillTier(2, 100), 3);
    EXPECT_EQ(balloonRules::friendFillTier(1, 100), 1);
    EXPECT_EQ(balloonRules::departurePoints(2 * 3600 + 600, 5), 8);
}

TEST(MarketRules, PriceCeilingAndFriendsStillNeededForAShelf) {
    EXPECT_EQ(marketRules::priceCeiling(3, 12), 129);
    EXPECT_EQ(marketRules::priceCeiling(4, 12), 172);
    EXPECT_EQ(marketRules::priceCeiling(2, 12), 86);
    EXPECT_EQ(marketRules::friendsToUnlockShelf(0, 0), 2);
    EXPECT_EQ(marketRules::friendsToUnlockShelf(1, 2), 2);
    EXPECT_EQ(marketRules::friendsToUnlockShelf(3, 5), 2);
}

TEST(RechargeRules, ACoinPackGrowsWithTheLevelAndItsPlace) {
    EXPECT_EQ(rechargeRules::coinsOfPack(rechargeRules::packAtPosition(1), 10, 3), 80);
    EXPECT_EQ(rechargeRules::coinsOfPack(rechargeRules::packAtPosition(4), 20, 15), 264);
    EXPECT_EQ(rechargeRules::coinsOfPack(rechargeRules::packAtPosition(3), 10, 70), 1557);
    EXPECT_EQ(rechargeRules::coinsOfPack(0, 10, 120), 3050);
    EXPECT_EQ(rechargeRules::coinsOfPack(rechargeRules::packAtPosition(9), 10, 120), 3050);
    EXPECT_EQ(rechargeRules::giftAtPosition(0), -1);
    EXPECT_EQ(rechargeRules::giftAtPosition(1), 1);
    EXPECT_EQ(rechargeRules::giftAtPosition(7), 0);
    EXPECT_EQ(rechargeRules::diamondsOfProduct(26), 1);
    EXPECT_EQ(rechargeRules::diamondsOfProduct(33), 0);
}

TEST(ShortageRules, MoneyCostsOneDiamondWhateverItsCount) {
    EXPECT_EQ(missingGoodsPrice(1001, 3, 2) + missingGoodsPrice(1, 500, 0), 7);
}

TEST(GameDataCrops, HarvestsStillComingInKeepTheirRoomWhileOthersArrive) {
    std::map<int, int> contents{{1001, 40}};
    const int capacity = 50;
    GameDataCrops barn(contents, capacity);
    for (int plot = 0; plot < 4; ++plot) barn.setWillArriveNum(2);
    EXPECT_EQ(barn.storageItem({1001, 2}), 42);
    EXPECT_EQ(barn.useItem({1001, 1}), 41);
    EXPECT_EQ(barn.getWillArriveNum(), 47);
    for (int plot = 0; plot < 3; ++plot) barn.storageItem({1001, 2});
    EXPECT_EQ(barn.getWillArriveNum(), barn.getCurrentNum());
}

TEST(LimitClock, CountsDownAndLeavesTheLabelAloneOnTicksThatBorrow) {
    using enum rechargeRules::LimitClock::Tick;
    rechargeRules::LimitClock clock(3601);  // 1 h 0 min 1 s
    EXPECT_EQ(clock.tick(), Rewrite);
    EXPECT_EQ(clock.tick(), Borrowed);  // an hour is borrowed: 0 h 59 min 59 s
    EXPECT_EQ(clock.hours, 0);
    EXPECT_EQ(clock.minutes, 59);
    EXPECT_EQ(clock.seconds, 59);

    rechargeRules::LimitClock lastMinute(61);
    EXPECT_EQ(lastMinute.tick(), Rewrite);
    EXPECT_EQ(lastMinute.tick(), Borrowed);  // a minute is borrowed: 59 s
    EXPECT_EQ(lastMinute.minutes, 0);
    EXPECT_EQ(lastMinute.seconds, 59);
    for (int i = 0; i < 58; ++i) EXPECT_EQ(lastMinute.tick(), Rewrite);
    EXPECT_EQ(lastMinute.tick(), Over);  // the seconds have just reached 0
}
