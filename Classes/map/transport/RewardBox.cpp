/*
 * Places a treasure box on a random clearing, tests taps on it, and has it removed once its
 * vanishing clip has played.
 */
#include "map/transport/RewardBox.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/LayerManager.h"
#include "data/MapDataManager.h"
#include "data/Tools.h"
#include "data/records/PlayerRecords.h"
#include "map/layers/BuildingLayer.h"

namespace {
constexpr GridCell kFallbackCell{5, 24};
constexpr int kFrontDepth = 99999;
}  // namespace

bool RewardBox::init(const PlayerRewardBoxData& slot) {
    clip_ = ui::addClip(this, slot.lock != 0 ? "baoxiang_shangsuo" : "baoxiang_shanshuo");
    GridCell cell = MapDataManager::getInstance()->getRandomClearing();
    if (!grid::contains(cell.row, cell.column)) cell = kFallbackCell;
    row = cell.row;
    column = cell.column;
    setPosition(Tools::convertRowColumnPoint(row, column));
    // A smaller sum of row and column is drawn further in front; the fallback cell (5, 24) gets
    // 99970.
    setZOrder(kFrontDepth - row - column);
    return true;
}

bool RewardBox::touchRewardBox(const Touch& touch) const {
    const Size size = clip_->getClipSize();
    return !leaving_ && Rect({-size.width / 2, 0}, size).contains(convertToNodeSpace(touch.location));
}

void RewardBox::rewardBoxDisappear() {
    // A second call must not start the vanishing clip again.
    if (std::exchange(leaving_, true)) return;
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        // The event can come from another clip, so it is compared with this box's own. Listening
        // stops before the farm removes the box, as the removal may end its life.
        if (event.object<MovieClip>() != clip_) return;
        stopListening();
        if (auto* farm = LayerManager::buildings()) farm->removeRewardBox();
    });
    clip_->setMovieClipDataByName("baoxiang_xiaoshi");
    clip_->play(MovieClip::kOnce);
}
