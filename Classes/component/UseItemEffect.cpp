/*
 * Waits out a delay, then shows an item's picture and minus count, which sink 100 units, shrink to
 * 0.3 and fade within one second. Both hang under one content node, so a single sequence moves
 * them and ends in the closing call. A scene change before that end stops the run, and no event
 * follows.
 */
#include "component/UseItemEffect.h"

#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/GameEvents.h"

namespace {
constexpr float kSeconds = 1;
constexpr int kContentTag = 9999;
constexpr Point kSinkTo{0, -100};
constexpr float kShrinkTo = 0.3f;
constexpr ui::TextStyle kCount = ui::style(kTextFont, 15, colors::kWhite).outlined(colors::kBlack, 1);
}  // namespace

bool UseItemEffect::initUseItemEffect(int id, int amount, float delay) {
    itemId = id;
    count = amount;
    runAction(act::sequence(act::delay(delay), act::call([this] { startPlayeffect(); })));
    // During the delay there is no content yet, so the flag alone prevents the start; later,
    // stopping the content's actions also drops the closing call.
    listen(events::kChangeScene, [this] {
        cancelled = true;
        if (Node* content = getChildByTag(kContentTag)) {
            content->stopAllActions();
            removeAllChildren();
        }
    });
    return true;
}

void UseItemEffect::startPlayeffect() {
    if (cancelled) return;
    auto* content = ui::addNode(this);
    content->setTag(kContentTag);
    content->setAnchorPoint({});
    content->setCascadeColor(true);
    content->setCascadeOpacity(true);
    const auto* icon = ui::addPicture(content, CommonTools::getSpriteName(itemId));
    auto* label = ui::addLabel(content, format("-%d", count), {icon->getContentSize().width / 2, 0}, kCount);
    const Action fade = act::fadeOut(kSeconds);
    // The count runs a fade of its own besides the one it takes from the content, so it is gone before the picture.
    label->runAction(fade);
    const Action sink = act::spawn(fade, act::moveTo(kSeconds, kSinkTo), act::scaleTo(kSeconds, kShrinkTo));
    content->runAction(act::sequence(sink, act::call([this] { effectPlayOver(); })));
}

void UseItemEffect::effectPlayOver() {
    // A `total` of 3 and an `index` of 1 give "3,1".
    if (total != 0) EventManager::dispatchEventData(events::kUseItemEffectPlayOver, format("%d,%d", total, index));
    removeAllChildren();
}
