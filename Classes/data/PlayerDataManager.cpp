/*
 * Holds the player's state in one object, takes the basic figures through setPlayerInfo and
 * answers lookups on orders, guests and land. Open land is kept in three linked forms: the bits of
 * `expansionMask`, the `openedAreas` map, and `borderList`, which has one area number per cell and
 * 0 where the land is open. rebuildBorder derives the last two from the mask, while openBorder
 * updates all three. Both then pass `borderList` to MapDataManager, which closes or frees the grid
 * cells.
 */
#include "data/PlayerDataManager.h"

#include "chat/ChatTypes.h"
#include "data/ConfigFileManager.h"
#include "data/EventManager.h"
#include "data/GameRules.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/SettingKeys.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "garden/GardenDataManager.h"
#include "map/layers/BuildingLayer.h"
#include "social/achievements/Command.h"
#include "social/chat/ChatMessageInfo.h"
#include "social/events/ActivityData.h"
#include "social/mail/MailData.h"
#include "trade/orders/DingDanData.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {

std::unique_ptr<PlayerDataManager> instance;

}  // namespace

struct PlayerDataManager::FeatureRecords {
    std::vector<BeeInfo> bees;
    std::vector<ChatMessageInfo> worldMessages;
    std::vector<ChatMessageInfo> whisperMessages;
    std::vector<gotyeapi::GotyeRoom> chatRooms;
    gotyeapi::GotyeRoom currentRoom;
    Command command;
    ActivityData activity;
    ActivityData nextActivity;
    std::vector<MailData> mail;
};

PlayerDataManager* PlayerDataManager::getInstance() {
    if (!instance) instance = std::make_unique<PlayerDataManager>();
    return instance.get();
}

void PlayerDataManager::resetInstance() {
    // The barn and the warehouse keep references into the player's lists.
    GameDataCrops::cleanGameDataCrops();
    GameDataGoods::cleanGameDataGoods();
    instance.reset();
}

// The reference members are bound to fields inside `features_`, so it must stay declared ahead of
// them in the class: members are built in declaration order, and otherwise they would be bound
// through a pointer not yet set.
PlayerDataManager::PlayerDataManager()
    : features_(std::make_unique<FeatureRecords>()),
      beeList(features_->bees),
      worldMessages(features_->worldMessages),
      whisperMessages(features_->whisperMessages),
      chatRooms(features_->chatRooms),
      currentRoom(features_->currentRoom),
      command(features_->command),
      activity(features_->activity),
      nextActivity(features_->nextActivity),
      mailList(features_->mail),
      backSoundOn(settings().getBool(settingKeys::kBackSound, true)),
      soundEffectOn(settings().getBool(settingKeys::kSoundEffect, true)) {
    listen(events::kUseItemEffectPlayOver, [this](const Event& event) { dingdanItemEffectPlayOver(event); });
    logLine("切 PlayerDataManager is init");
}

// Defined here because deleting FeatureRecords needs its full type, which the header only
// declares.
PlayerDataManager::~PlayerDataManager() = default;

void PlayerDataManager::setPlayerInfo(const std::string& name, const std::string& text2, int newLevel, int newTotalExp,
                                      int newDecorationValue, int newCoins, int newDiamonds, int green, int blue,
                                      int purple, int orange, int warehouseSize, int barnSize, int serverTime,
                                      int advertCoolDown, int id, int newBrandCoins) {
    playerName = name;
    playerText2 = text2;
    playerId = id;
    level = newLevel;
    totalExp = newTotalExp;
    decorationValue = newDecorationValue;
    coins = newCoins;
    diamonds = newDiamonds;
    greenGems = green;
    blueGems = blue;
    purpleGems = purple;
    orangeGems = orange;
    brandCoins = newBrandCoins;
    goodsMaxNum = warehouseSize;
    maxCropNum = barnSize;
    adCoolDown = advertCoolDown;
    gameServerTime = loginTimeValue = serverTime;
    loginLocalTime = Tools::localTime(serverTime);
    EventManager::dispatchEvent(events::kMoneyUpdate);
    logLine("Player     player%d TopExp:%d   Level:%d   decorationValue:%d  maxcropnum:%d  gameServerTime:%d", playerId,
            totalExp, level, decorationValue, maxCropNum, gameServerTime);
    Tools::setTimer();

    // Turns the lifetime total into progress within the level: a total of 1200 against a row's
    // 1000 gives 200. The subtraction is done in 64 bits and a total below the row's counts as 0;
    // with no row, `nowExp` keeps its value.
    if (const LevelInfo* info = ConfigFileManager::getInstance()->getLevelInfoModel(level))
        nowExp = static_cast<int>(std::clamp<int64_t>(int64_t{totalExp} - info->totalExp, 0, INT32_MAX));
    upDataNowLevelTopExp(level);
}

const ChengJiuDataBase* PlayerDataManager::getChengJiuDataBase(int id, int stage) const {
    // Of two rows with one key the later counts.
    const auto row = std::find_if(chengJiuRows.rbegin(), chengJiuRows.rend(),
                                  [&](const ChengJiuDataBase& each) { return each.id == id && each.level == stage; });
    return row == chengJiuRows.rend() ? nullptr : &*row;
}

DingDanData* PlayerDataManager::getDingDanDataById(int id) const {
    const auto order = std::ranges::find_if(orderList, [id](const auto& each) { return each->id == id; });
    // The list keeps ownership, so the pointer should not be kept past clearOrderVetor.
    return order == orderList.end() ? nullptr : order->get();
}

GuestData* PlayerDataManager::getGuestDataById(int slot) const {
    // Slots count from 1: slot 1 is entry 0, and slot 0 or one past the end gives null.
    return slot >= 1 && slot <= std::ssize(guestList) ? guestList[slot - 1].get() : nullptr;
}

void PlayerDataManager::clearMarketData() { marketList.clear(); }

void PlayerDataManager::clearOrderVetor() {
    logLine("clear the ding dan data ");
    // Timers are stopped before the list lets go, so an order still held elsewhere does not go on
    // ticking.
    for (const auto& order : orderList) order->unscheduleAll();
    orderList.clear();
}

void PlayerDataManager::clearGuest() {
    for (const auto& guest : guestList) guest->unscheduleAll();
    guestList.clear();
}

void PlayerDataManager::clearRankingData() { worldRankings = {}; }

int PlayerDataManager::kuoDiNeedNum(int area) { return rules::expansionToolCount(area); }

bool PlayerDataManager::canOpen(int area) const {
    return rules::canOpenArea(area, [this](int other) {
        // Looks up with find, so asking about an unknown area adds no entry to `openedAreas`.
        const auto found = openedAreas.find(other);
        return found != openedAreas.end() && found->second != 0;
    });
}

void PlayerDataManager::openBorder(int area) {
    if (area < 1 || area > grid::kExpansionAreas) return;
    openedAreas[area] = 1;
    // Area m owns bit m - 1, and a clear bit means open: opening area 3 turns a mask of 14 into
    // 10. The range check above also keeps the shift within the mask.
    expansionMask &= ~(1 << (area - 1));
    // The area's cells become 0, which resetBorderData reads as open land.
    std::ranges::replace(borderList, area, 0);
    MapDataManager::getInstance()->resetBorderData(borderList);
}

void PlayerDataManager::rebuildBorder() {
    openedAreas.clear();
    for (int area = 1; area <= grid::kExpansionAreas; ++area) {
        // A mask of 5 has bits 0 and 2 set, so areas 1 and 3 stay closed and the others open.
        if ((expansionMask & (1 << (area - 1))) == 0) openedAreas[area] = 1;
    }
    borderList = splitInts(files::read("mapup.txt").value_or(""));
    // Needs `openedAreas` from the loop above; numbers of closed areas stay in the list and mark
    // their cells closed.
    std::ranges::replace_if(
        borderList, [this](int area) { return openedAreas.contains(area); }, 0);
    MapDataManager::getInstance()->resetBorderData(borderList);
}

// The ship opens when the last item of a delivery has landed on it.
void PlayerDataManager::dingdanItemEffectPlayOver(const Event& event) {
    const std::vector<int> numbers = splitInts(event.text());
    if (numbers.size() < 2) return;
    logLine("numLen:%d   len:%d", numbers[0], numbers[1]);
    BuildingLayer* layer = LayerManager::buildings();
    // The ship opens only when both numbers match: 2 and 3 do nothing, 3 and 3 open it. Without a
    // building layer the event is ignored, and no layer is created for it.
    if (layer && numbers[0] == numbers[1]) layer->openShip();
}
