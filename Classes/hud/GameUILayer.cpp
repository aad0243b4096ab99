// The HUD's buttons and the marks that follow the player's state.
#include "hud/GameUILayer.h"

#include <algorithm>

#include "app/GameOperate.h"
#include "app/LoadingScreen.h"
#include "chat/GotyeAPI.h"
#include "component/PanelManager.h"
#include "component/TouchDispatch.h"
#include "component/TouchNode.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/FeatureLevels.h"
#include "data/GameConfig.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "hud/tasks/NewerTaskPanel.h"
#include "hud/topbar/MainInfo.h"
#include "map/layers/BuildingLayer.h"
#include "map/layers/IncreaseItemProgress.h"
#include "social/achievements/ChengJiuNode.h"
#include "social/achievements/Command.h"
#include "social/dialogs/HuoDongOverPanel.h"
#include "social/friends/AddFriend.h"
#include "social/friends/FriendPanel.h"
#include "social/settings/SheZhiPanel.h"
#include "social/sign/SignPanel.h"
#include "trade/recharge/LimitBuyPanel.h"

namespace {
constexpr Point kShopAt{55, 55};
constexpr Point kShopBadgeAt{35, 35};
constexpr Point kShopBadgeLabelAt{13, 13};
constexpr Point kLimitOfferAt{170, 45};
constexpr Point kTaskArrowAt{150, 45};
constexpr Point kTaskArrowOutAt{180, 45};
constexpr int kTaskArrowTag = 1;
// The task button and the chat toggle stand down the left side, the settings and sign-in buttons down the right.
constexpr float kLeftButtonsWidth = 100;
constexpr float kRightButtonsWidth = 80;
constexpr float kSlideSeconds = 0.5f;
constexpr float kEventOverDelay = 2;

constexpr size_t kPlaceholderStalls = 2;  // at the end of the own market's list
constexpr int kOwnerHeadTag = 110;        // the visited owner's head in the head bar

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
NewbieGuideController& guide() { return *NewbieGuideController::getInstance(); }
bool switchedOn(const char* key) { return GameConfig::getInstance()->getConfigInfo(key) != 0; }
bool onOwnFarm() { return OperationValidate::validataNowSceneMe(); }

void openWithSound(Panel* panel) {
    CommonTools::playSoundEffect("tap_open.mp3");
    panel->openPanel();
}

// The models that the shop marks as new at a level.
std::vector<int> newShopModels(int level) {
    // Compares the level's row with the one before it: a changed maxField adds the land model.
    // Without a row for the level the result is empty, and without an earlier row the land is left
    // out.
    const auto* tables = ConfigFileManager::getInstance();
    const LevelInfo* now = tables->getLevelInfoModel(level);
    const LevelInfo* before = tables->getLevelInfoModel(level - 1);
    std::vector<int> models;
    if (!now) return models;
    if (before && before->maxField != now->maxField) models.push_back(ModelId::kLand);
    const std::vector<int>& pairs = now->openList;
    // The list is read in pairs, of which the loop looks up the first number: from {a, b, c, d} it
    // takes a and c. A list of two or fewer entries, or of odd length, adds nothing.
    if (pairs.size() <= 2 || pairs.size() % 2 != 0) return models;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        // An id without a row is skipped, as are ids below kLand and types beyond kDecoration.
        const ConfigFileModel* row = tables->getFileMode(pairs[i]);
        if (row && row->id >= ModelId::kLand && row->type <= ShopType::kDecoration) models.push_back(row->id);
    }
    return models;
}
}  // namespace

GameUILayer* GameUILayer::current() { return LayerManager::hud(); }

// openBlack accepts a parent, so a mask may hang on a node outside the HUD and would not go away
// with the HUD's own children.
GameUILayer::~GameUILayer() { closeBlack(kAllMasks); }

// The order matters: initCenter makes the shop holder that addShopBadge builds on and the button
// that initFriendButton sets. In the garden no chat toggle is made, so chatButton stays null
// there.
bool GameUILayer::init() {
    const Size screen = visibleSize();
    player().command.signCountDown();
    gotyeapi::GotyeAPI::getInstance()->addListener(*this);
    debug_ = switchedOn("Game_debug");

    if (!player().inSecretGarden) addChatToggle();
    initCenter();
    mainInfo = add(MainInfo::create(), {0, screen.height - 40});
    addShopCatcher();
    headBar = add(AddFriend::create(), {screen.width / 2, screen.height - 78});
    headBar->setVisible(false);
    // The touch dispatcher is a single shared node. It serves as the layer for panels and becomes
    // a child of this HUD, so it must have been detached from an earlier HUD first, which
    // cleanGameUILayer does.
    PanelManager::getInstance()->setLayer(TouchDispatch::getInstance());
    CommonTools::addChildByZ(this, TouchDispatch::getInstance());
    addStoreBars();

    setKeyListener([this](int keyCode) { onKeyReleased(keyCode); });
    listenToGameEvents();
    addShopBadge();
    if (switchedOn("Game_Music")) CommonTools::playMusic("back.mp3");
    initFriendButton();
    return true;
}

// A HUD made on the way to or from the garden has missed the messages that set its buttons.
void GameUILayer::onEnter() {
    Node::onEnter();
    // Elsewhere these buttons stay as they were, since what they offer belongs to the player's own
    // farm.
    if (!onOwnFarm()) return;
    initSignBtn();
    initLimitBtn();
    resetShopNew();
    refreshTaskButton();
}

// On a screen 960 wide the room starts at x = 100 and is 780 wide. A screen narrower than both
// columns together gets a width of 0, not a negative one.
Rect GameUILayer::roomBetweenSideButtons(Size screen) {
    return {{kLeftButtonsWidth, 0},
            Size{std::max(0.f, screen.width - kLeftButtonsWidth - kRightButtonsWidth), screen.height}};
}

void GameUILayer::cleanGameUILayer() {
    closeBlack(kAllMasks);
    // The parent is compared because the shared dispatcher may already belong to a newer HUD,
    // which must not lose it.
    if (TouchDispatch::getInstance()->getParent() == this) removeChild(TouchDispatch::getInstance());
}

void GameUILayer::initCenter() {
    const auto [width, height] = visibleSize();
    // The shop button and its badge hang on one holder, so that they are hidden and slid together.
    shopHolder_ = ui::addNode(this, kShopAt);
    shopButton = ui::addButton(shopHolder_, "ui_hd_2122.png", {}, [this] { shopClick(); });
    // Stands on the same spot as the shop button. sceneChange and isHaveGoHome show one of the two
    // and hide the other.
    goHomeButton = ui::addButton(this, "ui_hd_2121.png", kShopAt, [this] { goHome(); });
    settingsButton_ = ui::addButton(this, "ui_hd_2124.png", {width - 40, height / 2 + 95}, [] {
        if (guide().newbieGUideLegalOperation(GuideOperationCode::Settings)) openWithSound(SheZhiPanel::create());
    });
    friendButton = ui::addButton(this, "ui_hd_2123.png", {width - 45, 45}, [] {
        if (!guide().newbieGUideLegalOperationUI(GuideHudCode::Friends)) return;
        CommonTools::playSoundEffect("tap_open.mp3");
        PanelManager::getInstance()->openPanelbyEnum(PanelEnum::Friends);
    });
    signButton = ui::addButton(this, "ui_hd_2125.png", {width - 40, height / 2 + 30},
                               [] { openWithSound(SignPanel::create()); });
    newerTaskButton = ui::addButton(this, "ui_hd_2132_0.png", {55, height - 200}, [] {
        if (!guide().newbieGUideLegalOperationUI(GuideHudCode::NewerTask)) return;
        // create() can answer null, and openWithSound uses its panel untested, so the check
        // belongs here.
        if (Panel* panel = NewerTaskPanel::create()) openWithSound(panel);
    });
    newerTaskButton->setName("tasks");
    taskArrow_ = ui::addPicture(newerTaskButton, "ui_hd_2132_1.png", kTaskArrowAt);
    taskArrow_->setTag(kTaskArrowTag);
    limitButton = ui::addPicture(this, "ui_hd_1049.png", kLimitOfferAt);
    ui::onTap(limitButton, [] { LimitBuyPanel::create()->openPanel(); }, {.scale = 1.1f});

    // These begin hidden and appear once the scene, the level or the tasks call for them. The
    // friend button is left out because initFriendButton decides on it at the end of init.
    for (Node* button :
         std::initializer_list<Node*>{goHomeButton, signButton, newerTaskButton, taskArrow_, limitButton}) {
        button->setVisible(false);
    }
}

void GameUILayer::addShopBadge() {
    shopBadge_ = ui::addPicture(shopHolder_, "ui_red.png", kShopBadgeAt);
    shopBadgeLabel_ = ui::addLabel(shopBadge_, "", kShopBadgeLabelAt, ui::style(kBoldFont, 20, colors::kWhite));
    shopBadge_->setVisible(false);
}

void GameUILayer::addStoreBars() {
    const auto addBar = [this](int store, float belowTop) {
        auto* bar = IncreaseItemProgress::createIncreaseProgress(store);
        // A bar waits beyond the right edge: on a screen 960 wide, a bar 200 wide is placed at x =
        // 1160. The barn's and the flower store's bars share one height, so they would cover each
        // other if both were out at once.
        bar->setPosition(visibleSize().width + bar->getContentSize().width, visibleSize().height - belowTop);
        CommonTools::addChildByZ(this, bar);
        return bar;
    };
    barnBar = addBar(IncreaseItemProgress::Barn, 240);
    warehouseBar = addBar(IncreaseItemProgress::Warehouse, 320);
    flowerBar = addBar(IncreaseItemProgress::FlowerStore, 240);
}

void GameUILayer::listenToGameEvents() {
    listen(events::kPlayerLevelUp, [this] { lvUpdate(); });
    listen(events::kIsShowTanHao, [this] { tanHao(); });
    listen(events::kResetFriendButton, [this] { initFriendButton(); });
    listen(events::kWarehouseUpgradeOver, [this] { celebrateStoreUpgrade(); });
    listen(events::kChengJiuReach, [this](const Event& event) { chengJiuComplete(event.text()); });
    listen(events::kChengJiuOver, [](const Event& event) {
        BuildingLayer* map = LayerManager::buildings();
        // The mark belongs to the player's own map, so the message is ignored on a friend's farm.
        // An event that carries no value counts as false.
        if (map && onOwnFarm()) map->setAchievementVisible(event.valueOr(false));
    });
    listen(events::kOpenFriendPanel, [] {
        auto* panel = FriendPanel::create();
        panel->selectTab(FriendPanel::kAddFriendTab);
        openWithSound(panel);
    });
}

void GameUILayer::goHome() {
    // While the guide forbids the step, the tap does nothing and the button goes on blinking.
    if (!guide().newbieGUideLegalOperationUI(GuideHudCode::GoHome)) return;
    // From the garden the way leads to the main scene; from a friend's farm the player's own farm
    // is asked for by the player's id.
    if (player().inSecretGarden) {
        player().gotoMainScene();
    } else {
        player().gotoPlayerHome(player().playerId);
    }
    stopTwinkle(goHomeButton);
}

void GameUILayer::onKeyReleased(int keyCode) {
    if (keyCode != engine::kBackKey) return;
    // The switch decides who handles leaving the game on the back key: GameOperate or the game's
    // own sign-out panel.
    if (switchedOn("Game_Android_Open_SDK")) {
        GameOperate::getInstance()->gameSionOut();
    } else {
        PanelManager::getInstance()->openPanelbyEnum(PanelEnum::SignOut);
    }
}

// Sets the HUD for the farm now on screen, the player's own or a friend's. It relies on
// validataNowSceneMe() already answering for the new farm.
void GameUILayer::sceneChange() {
    const auto [width, height] = visibleSize();
    const bool home = onOwnFarm();
    // The previous owner's head goes first in both cases, so that a visit straight from one friend
    // to another does not leave two heads in the bar.
    headBar->removeChildByTag(kOwnerHeadTag);
    headBar->setVisible(!home);
    mainInfo->setIsMyHome(home);
    shopHolder_->setVisible(home);
    goHomeButton->setVisible(!home);
    settingsButton_->setVisible(home);
    settingsButton_->setPosition(width - 45, height - (home ? 220 : 155));
    if (home) {
        stopTwinkle(goHomeButton);
        initLimitBtn();
        initSignBtn();
        // This can show the task button but not hide it; without a task it stays as it was.
        if (NewerTaskController::getInstance()->isHaveNewerTask()) newerTaskButton->setVisible(true);
        for (GuestData* slot : player().guestList) slot->daojishi();
        resetShopNew();
    } else {
        headBar->refresh();
        for (Node* node : std::initializer_list<Node*>{shopBadge_, limitButton, signButton, newerTaskButton}) {
            node->setVisible(false);
        }
    }
    // The loading screen ends last, when the HUD already matches the new scene, and not before the
    // player is logged in.
    if (LoadingScreen* loading = LoadingScreen::existing(); loading && player().isLogin) loading->end2();
}

void GameUILayer::isHaveGoHome(bool visiting) {
    shopHolder_->setVisible(!visiting);
    goHomeButton->setVisible(visiting);
    // The button is enabled again here because an earlier tap may have left it disabled.
    if (visiting) goHomeButton->setEnabled(true);
    if (NewerTaskController::getInstance()->isHaveNewerTask()) newerTaskButton->setVisible(!visiting);
}

void GameUILayer::setDisplay(bool shown) {
    // mainInfo takes part in each slide, so its running actions stand for the whole HUD. The moves
    // are relative, and a second one begun halfway would start from the wrong place. Such a call
    // is dropped, not queued, and displayed_ keeps its value.
    if (mainInfo->getRunningActionCount() > 0 || shown == displayed_) return;
    displayed_ = shown;
    // Where each slide ends is kept, so that a blink stopped halfway cannot leave a button off its place.
    const auto slide = [this, shown](Node* node, Point away) {
        // Showing runs the hiding move backwards: the task button goes from x = 55 to -245 when
        // hidden, and 300 to the right again when shown.
        const Point by = shown ? -away : away;
        slideEnds_[node] = node->getPosition() + by;
        node->runAction(act::moveBy(kSlideSeconds, by), kSlideTag);
    };
    slide(mainInfo, {0, 200});
    slide(shopHolder_, {0, -100});
    slide(settingsButton_, {100, 0});
    slide(newerTaskButton, {-300, 0});
    slide(signButton, {100, 0});
    if (friendButton->isVisible()) slide(friendButton, {0, -100});
}

void GameUILayer::initFriendButton() {
    const bool shown = player().level >= FeatureLevel::kFriends && !player().inSecretGarden;
    friendButton->setVisible(shown);
    friendButton->setEnabled(shown);
}

void GameUILayer::initSignBtn() {
    const bool open = player().level >= FeatureLevel::kSignIn;
    signButton->setVisible(open);
    if (!open) return;
    // The button blinks until the player has signed in for the day.
    if (player().signedToday) {
        stopTwinkle(signButton);
    } else {
        twinkle(signButton);
    }
}

void GameUILayer::initLimitBtn() { limitButton->setVisible(player().limitOffer.state == 1); }

void GameUILayer::refreshTaskButton() {
    auto* tasks = NewerTaskController::getInstance();
    // The garden is tested separately from the farm's ownership, so the button stays hidden there
    // even when a task is waiting.
    newerTaskButton->setVisible(!player().inSecretGarden && onOwnFarm() && tasks->isHaveNewerTask());
    initNewerTaskBtn(tasks->isDone());
}

void GameUILayer::initNewerTaskBtn(bool done) {
    CommonTools::setButtonStat(newerTaskButton, done ? "ui_hd_2132_112.png" : "ui_hd_2132_0.png");
}

void GameUILayer::initNewerTaskRight() {
    // Stopping the old loop first keeps repeated calls from running two at once. It may leave the
    // arrow halfway, so the next line puts it back before it swings from x = 150 to 180 and back
    // in one second.
    taskArrow_->stopAllActions();
    taskArrow_->setPosition(kTaskArrowAt);
    taskArrow_->setVisible(player().newerTaskHint);
    if (!player().newerTaskHint) return;
    taskArrow_->runAction(
        act::repeatForever(act::sequence(act::moveTo(0.5f, kTaskArrowOutAt), act::moveTo(0.5f, kTaskArrowAt))));
}

void GameUILayer::resetShopNew() {
    shopBadge_->setVisible(!player().newShopIds.empty());
    shopBadgeLabel_->setString(std::to_string(player().newShopIds.size()));
}

void GameUILayer::lvUpdate() {
    initFriendButton();
    player().nowCanFindItem();
    // Equality limits this to the level at which events open; later level-ups leave the mark
    // alone.
    if (player().level == FeatureLevel::kEvents) resetHuoDongTanHao();
    // The new models join those already in the list, so the badge counts what several levels have
    // brought. The badge is refreshed after the loop to include them.
    for (int modelId : newShopModels(player().level)) player().newShopIds.push_back(modelId);
    resetShopNew();
}

// At home the mark means "something is sold", at a friend's "something is for sale".
void GameUILayer::tanHao() {
    const auto& stalls = player().marketList;
    const bool home = onOwnFarm();
    // The min keeps the end of the search from falling before the start of a short list. At home,
    // five entries leave the first three to be searched, and one entry leaves none.
    const size_t placeholders = home ? std::min(kPlaceholderStalls, stalls.size()) : 0;
    // The comparison with home turns the test round: at home a stall counts when it has a buyer,
    // at a friend's when it has none. Null entries are passed over.
    const bool marked = std::any_of(stalls.begin(), stalls.end() - static_cast<ptrdiff_t>(placeholders),
                                    [home](const auto& stall) { return stall && (stall->buyerId != 0) == home; });
    if (BuildingLayer* map = LayerManager::buildings()) map->marketResourceIsSold(marked);
}

void GameUILayer::resetHuoDongTanHao() {
    BuildingLayer* map = LayerManager::buildings();
    if (map && player().level >= FeatureLevel::kEvents && CommonTools::inActivityTime()) {
        // Hands the map its own current flag, so the mark is drawn again without changing whether
        // the sign is shown.
        map->viewActivitiesMark(map->showsEventSign);
    }
}

void GameUILayer::chengJiuComplete(const std::string& achievement) {
    // More than one HUD may be listening, and this lets the one on screen alone announce the
    // achievement.
    if (current() == this) ChengJiuNode::create()->setAchiveName(achievement);
}

void GameUILayer::setHDoverPanel(int eventId, int value) {
    // The lambda copies both numbers, since the call's arguments are gone when it runs two seconds
    // later.
    scheduleOnce("eventOver", kEventOverDelay, [=, this] { openhd(eventId, value); });
}

void GameUILayer::openhd(int eventId, int value) {
    auto* panel = HuoDongOverPanel::create();
    panel->setAll(eventId, value);
    panel->openPanel();
}
