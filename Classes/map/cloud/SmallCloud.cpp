/*
 * Plays the errand cloud as one clip with a bag hung on it. An errand runs in two halves, each
 * begun by a game event: rise leads to flyOutAndBack, and comeDown leads to showBag. The step
 * between them is taken when the one-shot clip reports its end, and state_ tells which half is
 * under way. Taps are judged by the player data instead, while touchable_ shuts them out during
 * the moves. The errand closes in itemToCangku, which stores the find and clears tomFindState.
 */
#include "map/cloud/SmallCloud.h"

#include <algorithm>
#include "component/ItemBase.h"
#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "net/SocketSendController.h"
#include "social/helper/TomBuyPanel.h"
#include "social/helper/TomFindPanel.h"
#include "social/helper/TomSystemPanel.h"

namespace {
constexpr Rect kHomeInsets{-20, -10, 10, 10};
constexpr Rect kFindInsets{-20, -100, 20, 20};
constexpr float kFlightSeconds = 7;
constexpr float kBagScale = 0.403f;
constexpr float kBagPressedScale = 0.5f;
constexpr float kBagReleasedScale = 0.4f;
constexpr float kBagPressSeconds = 0.05f;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }
Point homePoint() { return Tools::convertRowColumnPoint(-6, 11); }
Point farPoint() { return Tools::convertRowColumnPoint(-6, -5); }

/// The helper is the brand figure, who cannot be on the farm and on an errand at once.
void showMascot(bool shown) {
    if (auto* buildings = LayerManager::buildings(); buildings && buildings->mascot)
        buildings->mascot->setVisible(shown);
}
}  // namespace

// Zero or negative seconds are shown as 1, so the tip still names a time when the rest is just
// running out.
std::string SmallCloud::getRestTip(int seconds) {
    return ui::text("tomresttip") + ui::shortDuration(std::max(seconds, 1));
}

bool SmallCloud::init() {
    setName("cloud");
    listen(events::kBuyTomOk, [this] {
        if (getParent()) TomSystemPanel::create()->openPanel();
    });
    listen(events::kRunTomFindItemMc, [this] { rise(); });
    listen(events::kRunTomGetItemMc, [this] { comeDown(); });
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        // The event names the clip that ended, and clips other than this cloud's are passed over.
        // Rising remains the state through the outward flight, until turnRound changes it.
        if (event.object<MovieClip>() != clip_) return;
        if (state_ == State::Rising) flyOutAndBack();
        if (state_ == State::ComingDown) showBag();
    });
    return true;
}

void SmallCloud::initSmallCloud() {
    playClip(startClip_, MovieClip::kLoop);
    // A running action owns the position. Without this test a refresh during the flight or the
    // guide's entrance would throw the cloud back to its home point.
    if (getRunningActionCount() == 0) setPosition(homePoint());
    addBag();
}

// With tomFindState 1, a nonzero tomFindOver means the find is ready and the bag shows; 0 means
// the cloud waits with the flying-back clip and the wider touch box. State and clip name must be
// settled before initSmallCloud, which reads both.
void SmallCloud::refresh() {
    insets_ = kHomeInsets;
    startClip_ = player().tomWorkState == 0 ? "tom_mascotwait" : "tom_mascotready";
    if (player().tomFindState == 1 && player().tomFindOver != 0) {
        state_ = State::Holding;
    } else if (player().tomFindState == 1) {
        startClip_ = "tom_mascotflyback";
        insets_ = kFindInsets;
    }
    initSmallCloud();
}

void SmallCloud::playClip(std::string_view name, int code) {
    // Made on first use and kept from then on, so the bag has a parent and the play-over handler
    // can compare against one pointer.
    if (!clip_) clip_ = add(MovieClip::create());
    clip_->setMovieClipDataByName(name);
    clip_->play(code);
}

void SmallCloud::addBag() {
    // The icon is built from the item id of this moment, so the bag is made afresh rather than
    // shown again with an older find.
    if (bag_) bag_->removeFromParent();
    bag_ = ui::addPicture(clip_, "yun_daizi2.png", {-47.5, 18.5}, kBagScale);
    bag_->setName("cloudBag");
    bag_->setVisible(state_ == State::Holding);
    auto* bubble = ui::addSlice(bag_, "ui_helper_tall.png", {100, 100}, Tools::convertRowColumnPoint(5, 3));
    bubble->setScale(2);
    bagIcon_ = bubble->add(ItemBase::create(player().tomFindItemId), {50, 65});
    bagIcon_->setScale(0.5f);
    // Pressed, the bag swells; let go on it, it shrinks to its pressed-out size and its item goes to storage.
    TouchListener* listener = bag_->addTouchListener();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
        if (!bag_->isShown() || !CommonTools::testRect(touch, bag_)) return false;
        bag_->runAction(act::scaleTo(kBagPressSeconds, kBagPressedScale));
        return true;
    };
    // The bag shrinks wherever the finger is lifted, but the item is stored only if it is lifted
    // on the bag.
    listener->ended = [this](const Touch& touch) {
        bag_->runAction(act::scaleTo(kBagPressSeconds, kBagReleasedScale));
        if (CommonTools::testRect(touch, bag_)) itemToCangku();
    };
}

bool SmallCloud::detectionTouchCloud(const Touch& touch) const {
    if (!clip_ || !clip_->isShown()) return false;
    const Size size = clip_->getClipSize();
    // Insets shift the corner and enlarge the size. For a clip of 100 by 80 with kHomeInsets, x
    // starts at -20 - 50 = -70 and y at 80 - 10 = 70, and the box is 110 wide and 90 high.
    const Rect box(insets_.minX() - size.width / 2, size.height + insets_.minY(), size.width + insets_.size.width,
                   size.height + insets_.size.height);
    return box.contains(clip_->convertToNodeSpace(touch.location));
}

void SmallCloud::touchCloud() {
    if (!touchable_) return;
    if (auto* buildings = LayerManager::buildings();
        buildings && NewbieGuideController::getInstance()->isStep(GuideStep::SmallCloud)) {
        buildings->setNewbieGuideArrowVisible(false);
    }
    // An errand comes before the hiring state: a finished one is stored at once, an unfinished one
    // opens its panel. Only without an errand do the work and hire states count, and a helper at
    // rest gives just the tip.
    if (player().tomFindState != 0) {
        player().tomFindOver != 0 ? itemToCangku() : TomFindPanel::create()->openPanel();
    } else if (player().tomWorkState == 1) {
        player().tomHireState == 1 ? TomSystemPanel::create()->openPanel() : TomBuyPanel::create()->openPanel();
    } else if (auto* hud = GameUILayer::current()) {
        hud->playLabelTips(getRestTip(player().tomRestTime));
    }
}

void SmallCloud::newbieGuideSmallCloudEnterScene() {
    setPosition(Tools::convertRowColumnPoint(-6, 20));
    runAction(act::moveTo(2, homePoint()));
    playClip("tom_mascotready", MovieClip::kLoop);
}

void SmallCloud::rise() {
    touchable_ = false;
    showMascot(false);
    state_ = State::Rising;
    playClip("tom_mascotup", MovieClip::kOnce);
}

// Takes 15 seconds in all: 7 out, 1 of pause after the turn, 7 home. The clip is mirrored at the
// turn and stays so until comeDown sets its scale back.
void SmallCloud::flyOutAndBack() {
    const auto turnRound = [this] {
        state_ = State::FlyingBack;
        playClip("tom_mascotflyback", MovieClip::kLoop);
        clip_->setScaleX(-1);
    };
    const auto arrive = [this] {
        state_ = State::BackWithFind;
        touchable_ = true;
        insets_ = kFindInsets;
    };
    playClip("tom_mascotfly", MovieClip::kLoop);
    runAction(act::sequence(act::moveTo(kFlightSeconds, farPoint()), act::call(turnRound), act::delay(1),
                            act::moveTo(kFlightSeconds, homePoint()), act::call(arrive)));
}

void SmallCloud::comeDown() {
    touchable_ = false;
    state_ = State::ComingDown;
    playClip("tom_mascotdown", MovieClip::kOnce);
    clip_->setScaleX(1);
}

void SmallCloud::showBag() {
    showMascot(true);
    playClip("tom_mascotwait", MovieClip::kLoop);
    addBag();
    // addBag shows the bag only in the Holding state, and here the state is still ComingDown, so
    // it has to be shown by hand.
    bag_->setVisible(true);
    touchable_ = true;
    insets_ = kHomeInsets;
}

// Cangku: the store.
void SmallCloud::itemToCangku() {
    // Both the bag and the cloud lead here; a cleared tomFindState stops a second tap from storing
    // the find twice.
    if (player().tomFindState == 0 || !bag_) return;
    // When the item can't be added, the errand and the bag are left as they are, so the player can
    // try again. The server is told only after the item has been added.
    if (!OperateDataController::getInstance()->playerIncreaseItem(player().tomFindItemId, player().tomFindValue,
                                                                  bagIcon_->getWorldPosition())) {
        return;
    }
    SocketSendController::getInstance()->itemToCangku();
    player().tomFindState = 0;
    state_ = State::Home;
    bag_->setVisible(false);
}
