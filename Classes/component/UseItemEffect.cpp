#include "component/UseItemEffect.h"

#include "component/Ui.h"
#include "data/GameEvents.h"

namespace {
constexpr float kSeconds = 1;
}

bool UseItemEffect::initUseItemEffect(int itemId, int count, float delay) {
    runAction(act::sequence(act::delay(delay), act::call([=, this] { startPlayeffect(itemId, count); })));
    listen(events::kChangeScene, [this] {
        stopAllActions();
        removeAllChildren();
        removeFromParent();
    });
    return true;
}

void UseItemEffect::startPlayeffect(int itemId, int count) {
    auto* content = ui::addNode(this);
    content->setCascadeOpacity(true);
    const auto* icon = ui::addPicture(content, CommonTools::getSpriteName(itemId));
    ui::addLabel(content, format("-%d", count), {icon->getContentSize().width / 2, 0},
                 {.size = 15, .color = colors::kWhite, .outline = 1, .outlineColor = colors::kBlack});
    const Action sink =
        act::spawn(act::fadeOut(kSeconds), act::moveTo(kSeconds, {0, -100}), act::scaleTo(kSeconds, 0.3f));
    content->runAction(act::sequence(sink, act::call([this] { effectPlayOver(); })));
}

void UseItemEffect::effectPlayOver() {
    if (total != 0) customEvents().dispatch(events::kUseItemEffectPlayOver, format("%d,%d", total, index));
    removeAllChildren();
    removeFromParent();
}
