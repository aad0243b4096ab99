/*
 * Runs a plot through its cycle: a sown flower draws a bee after a short delay, the harvest clears
 * both and starts the rest, and a timer that ticks each second opens the plot again. state_ picks
 * the ground's picture, while useState_ tells the tap handling whether the plot is idle, sown or
 * has a bee to catch. Selection shades are kept apart from both.
 */
#include "garden/SecretGardenLand.h"

#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/Tools.h"
#include "garden/FlowerBee.h"

namespace {

constexpr char kLockedPicture[] = "garden_landoff.png";
constexpr Point kFlowerAt{66, 0};
constexpr Point kBeeAt{46, 66};
constexpr Point kPerishAt{66, 10};
constexpr char kRestTimer[] = "rest";

}  // namespace

SecretGardenLand::~SecretGardenLand() { logLine("SecretGardenLand::~SecretGardenLand"); }

void SecretGardenLand::initGardenLand(int id, int state, int time, int beeModelId) {
    buildingData.onlyId = id;
    cropLandSetBeeModelId(beeModelId);
    initSkin();
    changeState(state);
    // A state above Open is itself the flower's item id, so it also names the picture to show.
    if (state > Open) cropLandFlower(state);
    if (state == Resting) {
        // The given time has a meaning only for a resting plot, as the moment at which its rest
        // ends.
        restEnd_ = time;
        openGardenLandWiltTime();
    }
}

void SecretGardenLand::initGardenLandPoint(int row, int column) {
    row_ = row;
    column_ = column;
    setPosition(Tools::convertRowColumnPoint(row, column));
}

void SecretGardenLand::initSkin() { setPicture(kLockedPicture); }

void SecretGardenLand::changeState(int state) {
    state_ = state;
    // Leaving the rest stops its timer, so the tick that opens the plot is also the last one.
    if (state != Resting) unschedule(kRestTimer);
    setPicture(state < Resting ? kLockedPicture : state == Resting ? "garden_landclose.png" : "garden_landon.png");
}

void SecretGardenLand::cropLandFlower(int flowerId) {
    CommonTools::playSoundEffect("crops_seeding_2.mp3");
    // A flower that already stands is kept, but the plot still counts as sown.
    if (!flower_) {
        flower_ = ui::addPicture(this, format("%d_1.png", flowerId), kFlowerAt);
        flower_->setAnchorPoint(anchor::kBottom);
    }
    useState_ = Sown;
}

void SecretGardenLand::cropLandSetBeeModelId(int beeModelId) {
    if (beeModelId <= 0) return;
    beeModelId_ = beeModelId;
    // The bee comes after at least the fixed 3 seconds plus a random part in tenths: a draw of 14
    // gives 4.4 seconds.
    scheduleOnce("bee", 3 + Tools::pxRandom(30) / 10.f, [this] { delayViewBee(); });
}

void SecretGardenLand::delayViewBee() {
    if (!beeFigure_) beeFigure_ = add(FlowerBee::createFlowerBee("bee%d.png", 10), kBeeAt);
    useState_ = BeePresent;
}

void SecretGardenLand::harvestGardenLand() {
    useState_ = Idle;
    removeChild(std::exchange(beeFigure_, nullptr));
    // The member is emptied at once while the old flower fades, so a later sowing makes a new
    // picture.
    if (const Ref<Sprite> flower = std::exchange(flower_, nullptr))
        flower->runAction(act::sequence(act::fadeOut(1), act::removeSelf()));
    Sprite* perished = ui::addPicture(this, "garden_perish.png", kPerishAt);
    perished->setAnchorPoint(anchor::kBottom);
    perished->setOpacity(0);
    perished->runAction(act::sequence(act::fadeIn(1), act::fadeOut(1), act::removeSelf()));

    restEnd_ = Tools::getServerTimer() + kRestSeconds;
    openGardenLandWiltTime();
    // The timer started above survives this call, because changeState stops it only for states
    // other than Resting.
    changeState(Resting);
}

void SecretGardenLand::openGardenLandWiltTime() {
    schedule(kRestTimer, 1, [this] {
        if (restEnd_ <= Tools::getServerTimer()) changeState(Open);
    });
}

void SecretGardenLand::playSelectEffect() {
    // Old shades go first, so selecting a plot twice does not stack them.
    playNotSelectEffect();
    const auto addShade = [this](std::string_view pictureName, Point at, float scale, int zOrder) {
        SpriteGrey* shade = add(SpriteGrey::create(pictureName), at, zOrder);
        shade->openDisabled();
        shade->setScale(scale);
        shades_.emplace_back(shade);
        return shade;
    };
    // Slightly enlarged and drawn behind the plot, the shade shows as a rim around it.
    addShade(kLockedPicture, getContentSize().center(), 1.1f, -10);
    if (flower_) addShade(flower_->getPictureName(), kFlowerAt, 1.03f, -11)->setAnchorPoint(anchor::kBottom);
}

void SecretGardenLand::playNotSelectEffect() {
    for (Node* shade : std::exchange(shades_, {})) removeChild(shade);
}
