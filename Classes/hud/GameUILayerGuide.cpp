// The HUD's part in the guide: arrows, blinking buttons and the overlay.
#include "component/CommonTools.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideArrow.h"
#include "hud/guide/NewbieGuideFull.h"

namespace {
constexpr int kArrowZ = 10000320;
constexpr float kOverlayDelay = 0.5f;
}  // namespace

// Made on first use and then shared by both kinds of UI hint, so a new hint moves the arrow rather
// than adding a second.
GuideArrow* GameUILayer::uiArrow() {
    if (!uiArrow_) uiArrow_ = add(GuideArrow::create(), {}, kArrowZ);
    return uiArrow_;
}

void GameUILayer::newbieGuideUIArrowVisible(Point at) { uiArrow()->pointAt(at, 0.5f, GuideArrow::Way::Down, 0.5f); }

void GameUILayer::newbieGuideHeadArrowVisible(Point at) { uiArrow()->pointAt(at, 0.4f, GuideArrow::Way::Up); }

void GameUILayer::newbieGuideUIArrowInvisible() {
    // Tests the member directly, since uiArrow() would create an arrow just to hide it.
    if (!uiArrow_) return;
    uiArrow_->stopAllActions();
    uiArrow_->setVisible(false);
}

void GameUILayer::viewNewbieGuideArrowIsGoHome(Point at, Node* highlighted) {
    if (!goHomeArrow_) goHomeArrow_ = add(GuideArrow::create(), {}, kArrowZ);
    goHomeArrow_->pointAt(at, 0.6f);
    if (highlighted) twinkle(highlighted);
}

void GameUILayer::removeNewbieGuideArrowIsGoHome() {
    if (goHomeArrow_) goHomeArrow_->removeFromParent();
    // Unlike the shared arrow this one is destroyed, so the pointer must be cleared for the next
    // call to make a new one.
    goHomeArrow_ = nullptr;
}

void GameUILayer::viewNewbieGuideFull(int figure, int value, const std::string& text) {
    if (guideOverlayPending) return;
    // Raised at once and not when the overlay appears, so further requests during the half-second
    // wait are dropped too.
    guideOverlayPending = true;
    after(kOverlayDelay,
          [=, this] { CommonTools::addChildByZ(this, NewbieGuideFull::createFull(figure, value, text)); });
}

void GameUILayer::twinkle(Node* button) {
    // Clears an earlier effect first, so that two do not run together and the new one starts from
    // normal scale and colour.
    stopTwinkle(button);
    Tools::nodeTwinkleEffect(button);
}

// A button that is sliding in or out with the HUD is put where the slide would have left it.
void GameUILayer::stopTwinkle(Node* button) {
    // Must be asked before stopAllActions, which also ends the slide and would leave the button
    // stranded halfway.
    const bool sliding = button->hasAction(kSlideTag);
    button->stopAllActions();
    if (GameUILayer* hud = current(); sliding && hud && hud->slideEnds_.contains(button)) {
        button->setPosition(hud->slideEnds_[button]);
    }
    button->setScale(1);
    button->setColor(colors::kWhite);
}
