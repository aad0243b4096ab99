/*
 * Weighs a caught bee on screen and then sends its card to the album button. Building the card
 * starts the frame updates, which raise a shared counter from the model's lowest weight to the
 * bee's own and place the label and pointer from it. Reaching the target stops the updates and
 * arms the tap, which starts the flight; the panel closes when the flight ends.
 */
#include "garden/BeePicturePanel.h"

#include "component/Ui.h"
#include "data/LayerManager.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenMapLayer.h"

namespace {

constexpr Point kPointerAt{174, -108};
constexpr float kPointerTravel = 194;
constexpr int kMilligramsPerFrame = 3;
// Black bold type with a white outline.
constexpr ui::TextStyle kWeightType =
    ui::style(kBoldFont, 18, colors::kBlack).outlined(colors::kWhite, 2).anchored(anchor::kLeft);

}  // namespace

bool BeePicturePanel::init(const BeeInfo& bee) {
    model_ = GardenDataManager::getInstance()->getGardenLandBee(bee.id);
    weight_ = bee.weightInt;
    counter_ = model_.min;
    closeOnOutsideTouch = false;

    card_ = ui::addNode(this);
    ui::addPicture(card_, "ui_ikona_card.png");
    ui::addPicture(card_, format("%d.png", bee.id), {0, 41});
    ui::addLabel(card_, model_.name, {0, -125}, ui::style(kTextFont, 25, colors::kBlack));
    addScale(bee);

    TouchListener* touch = card_->addTouchListener();
    touch->swallows = true;
    touch->began = [](const Touch&) { return true; };
    touch->ended = [this](const Touch&) {
        // The exchange disarms the card, so a second tap during the flight does not start another
        // one. Taps before the weighing ends do nothing.
        if (std::exchange(weighed_, false)) flyToAlbum();
    };
    scheduleUpdate();
    return true;
}

void BeePicturePanel::addScale(const BeeInfo& bee) {
    scale_ = ui::addNode(card_);
    ui::addPicture(scale_, "ui_ikona_jindu.png", {142, -15});
    pointer_ = ui::addPicture(scale_, "ui_ikona_vernier.png", kPointerAt);
    weightLabel_ = ui::addLabel(scale_, bee.weightStr, {132, -135}, kWeightType);
    Sprite* star = ui::addPicture(scale_, "ui_ikona_star.png", {134, 153});
    ui::addPicture(star, bee.jin ? "ui_ikona_beeg.png" : bee.yin ? "ui_ikona_bees.png" : "ui_ikona_beec.png", {34, 38});
}

void BeePicturePanel::update(float) {
    // The last step is cut to land exactly on the weight, which the equality test below relies on:
    // from 100 towards 107 the counter runs 103, 106, 107.
    counter_ = std::min(counter_ + kMilligramsPerFrame, weight_);
    // A bee model whose weights are all one leaves the pointer at the foot of the gauge.
    const float range = static_cast<float>(model_.max - model_.min);
    // With a model of 100 to 300 and the counter at 200 the share is 0.5, which lifts the pointer
    // by 97 from -108 to -11.
    const float share = range > 0 ? (static_cast<float>(counter_) - model_.min) / range : 0;
    weightLabel_->setString(BeeInfo::gramsText(counter_));
    pointer_->setPositionY(kPointerAt.y + share * kPointerTravel);
    weighed_ = counter_ == weight_;
    if (weighed_) unscheduleUpdate();
}

void BeePicturePanel::flyToAlbum() {
    SecretGardenMapLayer* garden = LayerManager::getInstance()->secretGardenMapLayer;
    if (!garden) return closePanel();
    scale_->setVisible(false);
    // The button's point is in world space, while the card moves in this panel's space.
    const Point album = convertToNodeSpace(garden->getTujianPoint() + Point(23, 23));
    card_->runAction(
        act::sequence(act::spawn(act::rotateTo(1, 1035), act::scaleTo(1, 0.02f), act::bezierTo(1, {}, album, album)),
                      act::call([this] { closePanel(); })));
    garden->starMcDisplay();
}
