/*
 * Builds a speaking figure beside a speech box and mirrors the layout by a single sign when the
 * figure stands on the right. The box starts without text: say() fills it, and a finished tap goes
 * to onTap if the owner has set one.
 */
#include "hud/guide/SpeechScene.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "hud/GameUILayer.h"

namespace {
// From the centre of the screen, with the figure on the left.
constexpr Point kFigureAt{-236, -192};
constexpr Point kBoxAt{102, 119};
constexpr Point kTextAt{0, 30};
constexpr Point kTapHintAt{180, -45};
constexpr float kFigureScale = 2;
}  // namespace

bool SpeechScene::init(const char* figureClip, Side side) {
    // Multiplies each mirrored x: the figure stands at -236 or 236, the box at 102 or -102.
    const float facing = side == Side::Left ? 1 : -1;
    popsIn_ = side == Side::Left;
    addChild(GameUILayer::createScreenMask());

    box_ = ui::addNode(this, {kBoxAt.x * facing, kBoxAt.y});
    // Only the picture is flipped, not box_, so the text stays readable.
    ui::addPicture(box_, "90050.png")->setScaleX(facing);
    text_ = ui::addLabel(box_, "", kTextAt, {.size = 24, .wrap = 370});
    Sprite* hint = ui::addPicture(box_, "guide_tap_hint.png", kTapHintAt);
    hint->runAction(act::repeatForever(act::sequence(act::moveBy(0.4f, {6, 0}), act::moveBy(0.4f, {-6, 0}))));
    ui::addClip(this, figureClip, {kFigureAt.x * facing, kFigureAt.y})->setScale(kFigureScale * facing, kFigureScale);

    TouchListener* touch = addTouchListener();
    touch->swallows = true;
    touch->began = [](const Touch&) { return true; };
    touch->ended = [this](const Touch&) {
        if (onTap && isRunning()) onTap();
    };
    return true;
}

void SpeechScene::say(const std::string& text) {
    text_->setString(text);
    // On the right the text changes without the spring.
    if (!popsIn_) return;
    box_->setScale(0.3f);
    box_->runAction(act::sequence(act::delay(0.1f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f),
                                  act::scaleTo(0.05f, 0.95f), act::scaleTo(0.025f, 1)));
}
