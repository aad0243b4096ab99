/*
 * Shows how full one of the stores is, on a bar that slides in from the right edge of the screen
 * and out again. eject refreshes the numbers and starts the slide in; setProgressInceaseValue adds
 * what has landed and, once flyingItems is 0, starts the retreat through takeBack and nowTakeBack.
 * barState decides which of these steps may run. flyingItems is only read here, so whoever sends
 * items must keep it up to date.
 */
#include "map/layers/IncreaseItemProgress.h"

#include "component/CommonTools.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "garden/GardenDataManager.h"
#include "trade/storage/GameDataCrops.h"
#include "trade/storage/GameDataGoods.h"

namespace {
constexpr int kTicks = 5;
constexpr float kSlideSeconds = 0.5f;
constexpr float kLingerSeconds = 1;
constexpr float kEdgeShift = 40;
constexpr ui::TextStyle kCountStyle = ui::style(kTextFont, 20, colors::kBlack).anchored(anchor::kBottom);

const char* iconOf(int storeType) {
    if (storeType == IncreaseItemProgress::Barn) return "90066.png";
    return storeType == IncreaseItemProgress::Warehouse ? "90067.png" : "b31015_1.png";
}
}  // namespace

bool IncreaseItemProgress::init(int storeType) {
    storeType_ = storeType;
    const Size back = ui::addPicture(this, "90084.png")->getContentSize();

    // The bar is the empty part, which covers the full one from the right.
    bar_ = add(ProgressTimer::create("90085.png"));
    bar_->setReversed(true);
    bar_->setMidpoint({1, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(30);
    const Size bar = bar_->getContentSize();
    for (int i = 1; i <= kTicks; ++i) {
        // Divides the width into six equal parts: on a bar 120 wide the ticks stand at -40, -20,
        // 0, 20 and 40 from its middle.
        const Point at{bar.width * (static_cast<float>(i) / (kTicks + 1) - 0.5f), -bar.height / 2};
        ui::addPicture(this, i % 2 == 1 ? "90127.png" : "90127_1.png", at)->setAnchorPoint(anchor::kBottom);
    }

    storeIcon = ui::addPicture(this, iconOf(storeType), {(storeType == Warehouse ? 11 : 9.5f) - back.width / 2, 10});
    storeIcon->setAnchorPoint(anchor::kRight);
    countLabel_ = ui::addLabel(this, "9999/9999", {0, back.height / 2 + 5}, kCountStyle);
    const Size icon = storeIcon->getBoundingBox().size;
    setContentSize({icon.width + back.width, icon.height});
    return true;
}

int IncreaseItemProgress::capacity() const {
    if (storeType_ == Barn) return GameDataCrops::getInstance()->getMaxNum();
    if (storeType_ == Warehouse) return GameDataGoods::getInstance()->getMaxNum();
    return PlayerDataManager::getInstance()->flowerMaxNum;
}

int IncreaseItemProgress::stored() const {
    if (storeType_ == Barn) return GameDataCrops::getInstance()->getCurrentNum();
    if (storeType_ == Warehouse) return GameDataGoods::getInstance()->getCurrentNum();
    return GardenDataManager::getInstance()->getFlowerStoreHouseNowLen();
}

void IncreaseItemProgress::eject() {
    setProgressInceaseValue(0, false);
    // A retreat under way is treated as finished, so the bar turns round and comes back. While it
    // slides in or is shown, only the refresh above happens.
    if (barState == BarState::SlidingOut) barState = BarState::Hidden;
    if (barState != BarState::Hidden) return;
    barState = BarState::SlidingIn;
    slideTo(visibleSize().width - getContentSize().width / 2, [this] { ejectOver(); });
    shownCount_ = stored();
    setProgressInceaseValue(0, false);
}

void IncreaseItemProgress::slideTo(float x, std::function<void()> arrived) {
    // Stopping the old slide also drops its callback, which could otherwise set barState after the
    // new slide has begun.
    stopAllActions();
    // With a visible width of 1000 and a content width of 200, x ends at 900 + 40 = 940 when in
    // and 1100 + 40 = 1140 when out.
    runAction(act::sequence(act::moveTo(kSlideSeconds, {x + kEdgeShift, getPositionY()}), act::call(arrived)));
}

void IncreaseItemProgress::ejectOver() { barState = BarState::Shown; }

void IncreaseItemProgress::setProgressInceaseValue(int landed, bool mayRetract) {
    shownCount_ += landed;
    const int room = capacity();
    // The percentage is the empty share: 25 of 100 gives 75. With no room the division is skipped
    // and 0 is set.
    bar_->setPercentage(room > 0 ? 100 - 100.f * static_cast<float>(shownCount_) / static_cast<float>(room) : 0);
    countLabel_->setString(format("%d/%d", shownCount_, room));
    if (mayRetract && barState == BarState::Shown && flyingItems == 0) {
        stopAllActions();
        takeBack();
    }
}

void IncreaseItemProgress::takeBack() {
    scheduleOnce("takeBack", kLingerSeconds, [this] { nowTakeBack(); });
}

void IncreaseItemProgress::nowTakeBack() {
    // New items may have set off during the wait. The bar then stays Shown, so a later landing
    // that finds flyingItems at 0 can start the wait again.
    if (flyingItems > 0) return;
    barState = BarState::SlidingOut;
    slideTo(visibleSize().width + getContentSize().width / 2, [this] { takeBackOver(); });
}

void IncreaseItemProgress::takeBackOver() { barState = BarState::Hidden; }
