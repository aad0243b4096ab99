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
constexpr Size kPanelSize{867, 480};
constexpr Point kBannerAt{0, 250};
constexpr Point kTitleAt{0, 113};
constexpr Point kFirstSlotAt{-205, 20};
constexpr Point kSlotStep{207, -140};
constexpr Point kConfirmAt{0, -200};
constexpr int kColumns = 3;
constexpr int kSlots = 6;
constexpr float kIconSide = 100;
constexpr int kFirstAnnouncedFirst = 30001;  // buildings, trees and decorations

constexpr int kLastMoreOrdersLevel = 12;

// The guide steps that a level starts from their beginning.
constexpr std::pair<int, const char*> kChapters[] = {
    {2, GuideStep::BuyBreadHouse}, {3, GuideStep::Visitor},    {4, GuideStep::OrderForm}, {7, GuideStep::Market},
    {8, GuideStep::Decoration},    {10, GuideStep::SpinWheel}, {15, GuideStep::Gacha},    {24, GuideStep::Mine}};

Weak<LevelUpPanel> showing;
int queuedLevel = 0;  // of the panel that is being opened after another; 0 for the player's level

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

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
    if (before && now->maxField > before->maxField)
        rewards.emplace_back(ModelId::kLand, now->maxField - before->maxField);
    for (size_t i = 0; i + 1 < now->openList.size(); i += 2)
        rewards.emplace_back(now->openList[i], now->openList[i + 1]);
    std::ranges::stable_partition(rewards,
                                  [](const Item& item) { return item.count > 0 || item.id >= kFirstAnnouncedFirst; });
    return rewards;
}

bool LevelUpPanel::init() {
    level_ = queuedLevel != 0 ? queuedLevel : player().level;
    hud_ = GameUILayer::current();
    showing = this;
    offsetY = -55;
    closeOnOutsideTouch = false;
    closeOthersFirst = false;
    if (level_ == FeatureLevel::kOrders && hud_) GameUILayer::current()->shopStateHandler(false);

    CommonTools::zheDang(ui::addSlice(this, "ui_hd_21.png", kPanelSize));
    ui::addPicture(this, "UIshengji.png", kBannerAt);
    ui::addClip(this, "lvup", kBannerAt + Point{0, -200}, MovieClip::kOnceAndRemove)->setZOrder(1);
    ui::addLabel(this, std::to_string(level_), kBannerAt + Point{0, 14},
                 {.size = 72, .color = colors::kWhite, .font = kBoldFont, .outline = 5, .maxWidth = 100});
    ui::addLabel(this, ui::text("leveluptext", level_), kTitleAt, {.size = 26, .color = CommonTools::getColor(7)});

    int slot = 0;
    for (const Item& reward : rewardsOf(level_)) {
        book(reward);
        if (slot == kSlots) continue;
        add(addOne(reward), kFirstSlotAt + Point{kSlotStep.x * (slot % kColumns), kSlotStep.y * (slot / kColumns)});
        ++slot;
    }
    ui::addTextButton(
        this, "true", kConfirmAt, [this] { returnBtnHandler(); }, {}, "ui_hd_2026_2.png");
    return true;
}

Node* LevelUpPanel::addOne(const Item& reward) {
    Node* slot = Node::create();
    ui::addPicture(slot, "light.png")->runAction(act::repeatForever(act::rotateBy(12, 360)));
    ItemBase* icon = slot->add(ItemBase::create(reward.id));
    const Size size = icon->getContentSize();
    icon->setBaseScale(std::min(1.f, kIconSide / std::max({size.width, size.height, 1.f})));
    icon->showsTips = true;
    icon->setTipsStyle(TipsStyle::Plain);
    icon->registerTouchEvent(true);
    if (reward.count == 0) {
        ui::addPicture(slot, "ui_hd_2069.png", {-60, 50});
    } else {
        BackLabel* count = slot->add(BackLabel::create(), {40, -40});
        count->setAll(65, "90014_30.png", 30);
        count->label->setString(format("+%d", reward.count));
        count->label->setMaxWidth(58);
    }
    return slot;
}

void LevelUpPanel::closePanel() {
    if (std::exchange(finished_, true)) return;
    Panel::closePanel();
    finishLevel(level_);
}

void LevelUpPanel::finishLevel(int level) {
    auto* guide = NewbieGuideController::getInstance();
    auto* server = SocketSendController::getInstance();
    BuildingLayer* map = LayerManager::buildings();
    for (const auto& [chapterLevel, step] : kChapters) {
        if (chapterLevel == level) guide->setUesrData(step, 0);
    }
    if (level < player().level) {
        queuedLevel = level + 1;
        PanelManager::getInstance()->openPanelbyEnum(PanelEnum::LevelUp);
        queuedLevel = 0;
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
    if (ordersOpen || (level > FeatureLevel::kOrders && level <= kLastMoreOrdersLevel)) server->sendRequestMoreOrders();
}

LevelUpPanel::~LevelUpPanel() {
    logLine("LevelUpPanel::~LevelUpPanel()");
    if (!hud_ || hud_ != GameUILayer::current()) return;  // the login is over
    // Swept away by another panel, it still has to start its level.
    if (!finished_) hud_->after(0, [level = level_] { finishLevel(level); });
    SocketSendController::getInstance()->sendRequestDiamonds();
    customEvents().dispatch(events::kLevelUpPanelClose);
}
