#include "hud/guide/NewbieGuideFull.h"

#include "component/MovieClip.h"
#include "component/SpriteAutoRemove.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"

namespace {
constexpr float kMaskMargin = 25;  // the mask reaches this far beyond each edge of the screen
constexpr float kFigureScale = 2;
// The bubble's holder is anchored at its lower left corner; having no size of its own, that leaves the picture
// centred on this point, with the text above the middle.
constexpr Point kBoxAt{582, 439};
constexpr Point kTextAt{0, 50};  // in the bubble
constexpr Point kFigureAt{244, 128};
constexpr float kMirrorShift = 150;  // the bubble of the brand figure stands this far further left
constexpr ui::TextStyle kText = ui::style(kTextFont, 20, ui::palette(4)).wrapped(370).aligned(Align::Center);

const char* clipOf(int figure) {
    switch (figure) {
        case stage::Friend: return "guest1_3_0";
        case stage::Cloud: return "tom_mascotready";
        default: return "999_1_1";
    }
}

// The bubble springs open from a third of its size.
Action popIn(float ownScale) {
    return act::sequence(act::scaleTo(0.1f, 0.3f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f),
                         act::scaleTo(0.05f, 0.95f), act::scaleTo(0.025f, ownScale));
}
}  // namespace

bool NewbieGuideFull::init(int figure, const std::string& text) {
    setName("guideOverlay");
    const Size screen = visibleSize();
    const Size covered{screen.width + 2 * kMaskMargin, screen.height + 2 * kMaskMargin};

    auto* mask = add(Sprite::create("blackrect.png"), {-kMaskMargin, -kMaskMargin});
    const Size maskSize = mask->getContentSize();
    mask->setScale(covered.width / std::max(maskSize.width, 1.f), covered.height / std::max(maskSize.height, 1.f));
    mask->setAnchorPoint(anchor::kBottomLeft);

    auto* box = add(SpriteAutoRemove::create("90050.png"), kBoxAt);
    box->setAnchorPoint(anchor::kBottomLeft);
    auto* clip = ui::addClip(this, clipOf(figure), kFigureAt, MovieClip::kLoop);
    clip->setScale(kFigureScale);

    if (figure == stage::Cloud) {
        // The brand figure stands on the right and speaks to the left.
        box->setScaleX(-1);
        box->setPosition(kBoxAt - Point{kMirrorShift, 0});
        const Size frame = clip->getClipSize();
        clip->setScaleX(-kFigureScale);
        clip->setPosition(covered.width / 5 + frame.width + 340, 20 + (covered.height - frame.height) / 2 - 400);
        const Size bubble = box->sprite ? box->sprite->getContentSize() : Size{};
        ui::addLabel(this, text, box->getPosition() + Point{-bubble.width / 3 - 25 + 188, 160 - bubble.height / 2},
                     kText);
    } else {
        ui::addLabel(box, text, kTextAt, kText);
        box->setScale(0.3f);
        box->runAction(popIn(1));
    }

    TouchListener* touch = mask->addTouchListener();
    touch->swallows = true;
    touch->began = [](const Touch&) { return true; };
    touch->ended = [this](const Touch&) {
        if (isRunning()) close();
    };
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    return true;
}

void NewbieGuideFull::close() {
    if (GameUILayer* hud = GameUILayer::current()) hud->guideOverlayPending = false;
    customEvents().dispatch(events::kNewbieGuideFullClose);
    removeFromParent();
}
