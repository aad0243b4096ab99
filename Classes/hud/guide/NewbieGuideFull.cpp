#include "hud/guide/NewbieGuideFull.h"

#include "data/GameEvents.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/SpeechScene.h"

namespace {
const char* clipOf(int figure) {
    switch (figure) {
        case stage::Friend: return "guest1_3_0";
        case stage::Cloud: return "tom_mascotready";
        default: return "999_1_1";
    }
}
}  // namespace

bool NewbieGuideFull::init(int figure, const std::string& text) {
    setName("guideOverlay");
    const auto side = figure == stage::Cloud ? SpeechScene::Side::Right : SpeechScene::Side::Left;
    auto* scene = add(SpeechScene::create(clipOf(figure), side), visibleSize().center());
    scene->say(text);
    scene->onTap = [this] { close(); };
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    return true;
}

void NewbieGuideFull::close() {
    removeFromParent();
    if (GameUILayer* hud = GameUILayer::current()) hud->guideOverlayPending = false;
    customEvents().dispatch(events::kNewbieGuideFullClose);
}
