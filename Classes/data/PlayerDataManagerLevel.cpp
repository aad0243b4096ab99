// PlayerDataManager: experience, and what opens with the level.

#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/ConfigFileManager.h"
#include "data/EventManager.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "hud/GameUILayer.h"
#include "hud/tasks/NewerTaskController.h"

namespace {

// openSystemFun sets the flags of these two only while OperationValidate::validataNowSceneMe()
// holds.
constexpr std::array kOwnFarmSystems{SystemId::kAdverts, SystemId::kRankings};

// A system's flag stands at its id minus SystemId::kFirst, so the order must follow the ids. The
// array's size is also the upper bound for ids in openSystemFun.
constexpr std::array kSystemFlags{
    &PlayerDataManager::openSys1,  &PlayerDataManager::openSys2,  &PlayerDataManager::openSys3,
    &PlayerDataManager::openSys4,  &PlayerDataManager::openSys5,  &PlayerDataManager::openSys6,
    &PlayerDataManager::openSys7,  &PlayerDataManager::openSys8,  &PlayerDataManager::openSys9,
    &PlayerDataManager::openSys10, &PlayerDataManager::openSys11, &PlayerDataManager::openSys12,
    &PlayerDataManager::openSys13,
};

const LevelInfo* levelInfo(int level) { return ConfigFileManager::getInstance()->getLevelInfoModel(level); }

const ConfigFileManager::Rows& items() { return ConfigFileManager::getInstance()->getConfigDate(TableName::kItems); }

}  // namespace

void PlayerDataManager::upDataNowLevelTopExp(int ofLevel) {
    if (const LevelInfo* info = levelInfo(ofLevel)) nowLevelTopExp = info->levelExp;
    EventManager::dispatchEvent(events::kMoneyUpdate);
}

// Experience counts from the start of the present level, so one gain can pass several levels. With
// nowExp 90, a threshold of 100 and a gain of 50, the sum of 140 raises the level and leaves 40 to
// compare with the next threshold.
void PlayerDataManager::addExp(int amount) {
    CommonTools::playSoundEffect("gain_xp_temp_03.mp3");
    if (level >= kMaxLevel) return;
    // Summed in 64 bits and clamped, so a huge gain stops at the limit of int instead of
    // overflowing.
    nowExp = static_cast<int>(std::clamp<int64_t>(int64_t{nowExp} + amount, INT32_MIN, INT32_MAX));
    // Kept so that the guide prompt is checked once, however many levels are gained. The loop asks
    // for the next level's row too, because without it levelUp could not replace the threshold and
    // would subtract the old one again.
    const int before = level;
    while (level < kMaxLevel && nowExp >= nowLevelTopExp && levelInfo(level) && levelInfo(level + 1)) levelUp();
    if (GameUILayer* hud = LayerManager::hud(); hud && level > before) hud->newbieGuidePromptDetection();
    EventManager::dispatchEvent(events::kMoneyUpdate);
}

void PlayerDataManager::levelUp() {
    ++level;
    EventManager::dispatchEvent(events::kPlayerLevelUp);
    // This has to come before upDataNowLevelTopExp, which overwrites the threshold of the level
    // just completed.
    nowExp -= nowLevelTopExp;
    upDataNowLevelTopExp(level);
    playerLevelSystemOpenDection(level);
    CommonTools::playSoundEffect("level_up_04.mp3");
    NewerTaskController::getInstance()->addProgressByType(TaskAction::GainLevel, 0);
    PanelManager::getInstance()->openPanelbyEnum(PanelEnum::LevelUp);
}

void PlayerDataManager::openSystemFun(int systemId) {
    if (systemId < SystemId::kFirst || systemId >= SystemId::kFirst + std::ssize(kSystemFlags)) return;
    if (std::ranges::count(kOwnFarmSystems, systemId) && !OperationValidate::validataNowSceneMe()) return;
    this->*kSystemFlags[systemId - SystemId::kFirst] = true;
}

void PlayerDataManager::playerLevelSystemOpenDection(int ofLevel) {
    if (const LevelInfo* info = levelInfo(ofLevel)) {
        for (const std::string& system : info->typeList) openSystemFun(leadingInt(system));
    }
    if (GameUILayer* hud = LayerManager::hud()) hud->resetFriendBtnVisible();
}

// Rebuilds the flags by replaying each level's list. Opening only sets flags, so counting downward
// gives the same flags as upward; with 0 or less they all stay closed.
void PlayerDataManager::resetLevelOpenSystem(int upToLevel) {
    for (auto flag : kSystemFlags) this->*flag = false;
    for (int each = std::min(upToLevel, kMaxLevel); each >= 1; --each) playerLevelSystemOpenDection(each);
}

// Gives the matching rows already open, in table order, then at most one locked row, the nearest
// above the player's level. At level 5, rows of levels 3, 8, 5 and 7 come back as 3, 5 and 7.
PlayerDataManager::Rows PlayerDataManager::openAndNextItems(
    const std::function<bool(const ConfigFileModel&)>& wanted) const {
    Rows rows;
    const ConfigFileModel* next = nullptr;
    for (const ConfigFileModel* item : items()) {
        if (!wanted(*item)) continue;
        if (item->level <= level) {
            // The strict comparison keeps the first row in the table when several share the next
            // level.
            rows.push_back(item);
        } else if (!next || item->level < next->level) {
            next = item;
        }
    }
    if (next) rows.push_back(next);
    return rows;
}

PlayerDataManager::Rows PlayerDataManager::nowCanPlantingSeeds() const {
    return openAndNextItems([](const ConfigFileModel& item) { return item.type == ItemType::kSeed; });
}

PlayerDataManager::Rows PlayerDataManager::nowCanPlantingGarden() const {
    return openAndNextItems([](const ConfigFileModel& item) { return item.type == ItemType::kFlower; });
}

PlayerDataManager::Rows PlayerDataManager::playerCurrentLevelOpenNode(const ConfigFileModel* building) const {
    if (!building) return {};
    const std::vector<int> products = splitInts(building->products);
    return openAndNextItems([&](const ConfigFileModel& item) { return std::ranges::count(products, item.id) > 0; });
}

void PlayerDataManager::nowCanFindItem() {
    findItemIds12.clear();
    findItemIds34.clear();
    for (const ConfigFileModel* item : items()) {
        // The range test relies on the numeric order of the ItemType values. Unlike
        // openAndNextItems, this lets no locked row in.
        if (item->level > level || item->type < ItemType::kSeed || item->type > ItemType::kProduct) continue;
        (ItemType::inBarn(item->type) ? findItemIds12 : findItemIds34).push_back(item->id);
    }
}

// Filters a copy, so guideMovieList stays whole. The limit is guideMovieLevel, not the player's
// own level.
std::vector<NewGuildData> PlayerDataManager::getCurrentViewNewbeiGuide() const {
    std::vector<NewGuildData> movies = guideMovieList;
    std::erase_if(movies, [this](const NewGuildData& movie) { return movie.iLevel > guideMovieLevel; });
    return movies;
}
