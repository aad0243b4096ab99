/*
 * Books the rewards of a new level, shows up to six of them and, on closing, sets off what that
 * level unlocks. init() takes the player's level, and both the booking and the slots draw on
 * rewardsOf(). While the panel is open, a listener books further levels, with bookedLevel_ as its
 * bookmark. finishLevel() is reached in two ways: closePanel() calls it directly, and the
 * destructor queues it on the HUD when finished_ shows that the panel went away without being
 * closed.
 */
#include "hud/panels/LevelUpPanel.h"

#include <algorithm>
#include <utility>

#include "component/BackLabel.h"
#include "component/ItemBase.h"
#include "component/MovieClip.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/FeatureLevels.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"
#include "net/SocketSendController.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
constexpr Size kPanelSize{867, 480};  // 9-slice "ui_hd_21.png"
constexpr float kPanelOffsetY = -55;
constexpr Point kBannerAt{0, 250};
constexpr Point kBannerClipAt{0, -200};  // "lvup", in the banner
constexpr Point kTitleAt{0, 113};
constexpr ui::TextStyle kTitle = ui::style(kTextFont, 26, ui::palette(7)).aligned(Align::Center);
constexpr Point kFirstSlotAt{-205, 20};
constexpr Point kSlotStep{207, -140};
constexpr Point kConfirmAt{0, -200};
constexpr float kConfirmTextSize = 20;
constexpr int kConfirmTextColor = 5;  // of the palette
constexpr int kColumns = 3;
constexpr int kSlots = 6;
constexpr int kFirstAnnouncedFirst = 30001;  // buildings, trees and decorations
constexpr Point kCountAt{40, -40};
constexpr Point kAnnouncedBadgeAt{-60, 50};

constexpr int kLastMoreOrdersLevel = 12;

// The guide steps that a level starts from their beginning.
constexpr std::pair<int, const char*> kChapters[] = {
    {2, GuideStep::BuyBreadHouse}, {3, GuideStep::Visitor},    {4, GuideStep::OrderForm}, {7, GuideStep::Market},
    {8, GuideStep::Decoration},    {10, GuideStep::SpinWheel}, {15, GuideStep::Gacha},    {24, GuideStep::Mine}};

// Weak, so that isShowing() turns false once the panel is destroyed, although the destructor does
// not clear it.
Weak<LevelUpPanel> showing;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// Adds a reward to the local stock: ids from kGreenGem to kCoin change the player data, other
// items go to the crops or the goods store by type. A count of 0, an id without a config row and a
// type from kFlower up book nothing, but such a reward can still be shown in a slot.
void book(const Item& reward) {
    if (reward.count <= 0) return;
    if (reward.id >= ItemId::kGreenGem && reward.id <= ItemId::kCoin) {
        return OperateDataController::getInstance()->inceasePlayeData(reward.id, reward.count);
    }
    const ConfigFileModel* row = Tools::getItem(reward.id);
    if (!row || row->type >= ItemType::kFlower) return;
    if (ItemType::inBarn(row->type)) {
        GameDataCrops::getInstance()->compulsorySave(reward);
    } else {
        GameDataGoods::getInstance()->compulsorySave(reward);
    }
}
}  // namespace

bool LevelUpPanel::isShowing() { return showing && !showing->finished_; }

std::vector<Item> LevelUpPanel::rewardsOf(int level) {
    const LevelInfo* now = ConfigFileManager::getInstance()->getLevelInfoModel(level);
    const LevelInfo* before = ConfigFileManager::getInstance()->getLevelInfoModel(level - 1);
    std::vector<Item> rewards;
    if (!now) return rewards;
    // Land comes from the growth of maxField: 12 after 9 gives a reward of 3 kLand. Without a row
    // for the level before there is nothing to compare with, so no land is listed.
    if (before && now->maxField > before->maxField)
        rewards.emplace_back(ModelId::kLand, now->maxField - before->maxField);
    // openList is flat, an id followed by its count, so four entries make two rewards. Testing i +
    // 1 keeps a single entry left at the end from being read as a pair.
    for (size_t i = 0; i + 1 < now->openList.size(); i += 2)
        rewards.emplace_back(now->openList[i], now->openList[i + 1]);
    // Stable, so the table's order survives within both groups. Entries with no count and an id
    // below 30001 move to the end, where they are the first to go without a slot.
    std::ranges::stable_partition(rewards,
                                  [](const Item& item) { return item.count > 0 || item.id >= kFirstAnnouncedFirst; });
    return rewards;
}

bool LevelUpPanel::init() {
    level_ = player().level;
    bookedLevel_ = level_;
    hud_ = GameUILayer::current();
    showing = this;
    offsetY = kPanelOffsetY;
    closeOnOutsideTouch = false;
    closeOthersFirst = false;

    addNineSlice("ui_hd_21.png", kPanelSize);
    Sprite* banner = ui::addPicture(this, "UIshengji.png", kBannerAt);
    ui::addClip(banner, "lvup", kBannerClipAt, MovieClip::kOnceAndRemove);
    if (level_ == FeatureLevel::kOrders && hud_) GameUILayer::current()->shopStateHandler(false);
    ui::addLabel(this, ui::text("leveluptext", level_), kTitleAt, kTitle);

    int slot = 0;
    for (const Item& reward : rewardsOf(level_)) {
        book(reward);
        // No break here: rewards beyond the sixth get no slot but must still pass through book().
        if (slot == kSlots) continue;
        // Fills row by row. Slot 4 is column 1 of row 1, so it lies at -205 + 207 = 2 and 20 - 140
        // = -120.
        add(addOne(reward), kFirstSlotAt + Point{kSlotStep.x * (slot % kColumns), kSlotStep.y * (slot / kColumns)});
        ++slot;
    }
    ControlButton* confirm = ui::addButton(this, "ui_hd_2026_2.png", kConfirmAt, [this] { returnBtnHandler(); });
    confirm->add(CommonTools::addLabel4("true", kConfirmTextSize, kConfirmTextColor, kTextFont),
                 confirm->getContentSize().center());

    // A level gained while this panel is up gets no panel of its own, but its rewards are still the player's.
    listen(events::kPlayerLevelUp, [this] {
        // If the panel shows level 7 and the player reaches 9, the loop books levels 8 and 9 and
        // leaves bookedLevel_ at 9. A repeated event then finds nothing left to book.
        for (; bookedLevel_ < player().level; ++bookedLevel_) {
            for (const Item& reward : rewardsOf(bookedLevel_ + 1)) book(reward);
        }
    });
    return true;
}

Node* LevelUpPanel::addOne(const Item& reward) {
    Node* slot = Node::create();
    ui::addPicture(slot, "light.png");
    ItemBase* icon = slot->add(ItemBase::create(reward.id));
    icon->showsTips = true;
    icon->setTipsStyle(TipsStyle::Plain);
    icon->registerTouchEvent(true);
    if (reward.count != 0) {
        BackLabel* count = slot->add(BackLabel::create(), kCountAt);
        count->setAll(65, "90014_30.png", 30);
        count->label->setString(format("+%d", reward.count));
    } else {
        ui::addPicture(slot, "ui_hd_2069.png", kAnnouncedBadgeAt);
    }
    return slot;
}

void LevelUpPanel::closePanel() {
    // A second call, for instance from a double tap on the confirm button, ends here, so the level
    // is not finished twice. The flag also tells the destructor that the work is done.
    if (std::exchange(finished_, true)) return;
    finishLevel(player().level);
    Panel::closePanel();
}

// Static and free of panel state, because the destructor queues it to run when the panel is
// already gone. Both callers pass the player's level at that moment, which may be higher than the
// level_ on show.
void LevelUpPanel::finishLevel(int level) {
    auto* guide = NewbieGuideController::getInstance();
    auto* server = SocketSendController::getInstance();
    BuildingLayer* map = LayerManager::buildings();
    for (const auto& [chapterLevel, step] : kChapters) {
        if (chapterLevel == level) guide->setUesrData(step, 0);
    }
    // The guide goes on when the visitor is on the map.
    if (level == FeatureLevel::kVisitors && player().openSys1) return server->sendRequestVisitors();
    if (level == FeatureLevel::kSignIn && GameUILayer::current()) GameUILayer::current()->initSignBtn();
    if (level == FeatureLevel::kHelper) {
        if (map) map->initTomSystemView();
        server->sendTomSystemInfo();
    }
    guide->newbieGuideDetectionStep();
    const bool ordersOpen = level == FeatureLevel::kOrders && player().openSys2;
    if (ordersOpen && map) map->shipgotoMianScene();
    // At kOrders itself the request depends on openSys2; the levels above it, up to 12, send it
    // without that condition.
    if (ordersOpen || (level > FeatureLevel::kOrders && level <= kLastMoreOrdersLevel)) server->sendRequestMoreOrders();
}

LevelUpPanel::~LevelUpPanel() {
    logLine("LevelUpPanel::~LevelUpPanel()");
    if (!hud_ || hud_ != GameUILayer::current()) return;  // the login is over
    // Swept away by another panel, it still has to start its level.
    if (!finished_) hud_->after(0, [] { finishLevel(player().level); });
    SocketSendController::getInstance()->sendRequestDiamonds();
    customEvents().dispatch(events::kLevelUpPanelClose);
}
