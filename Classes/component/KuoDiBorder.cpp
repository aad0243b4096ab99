/*
 * Draws a land marker from a ground picture, a faint overlay and up to four fences. setType2
 * rebuilds all of it from a mask, and setFlash then shows or hides the overlay, doing nothing
 * before the first setType2.
 */
#include "component/KuoDiBorder.h"

#include "component/Ui.h"
#include "data/Tools.h"

namespace {
constexpr std::pair<const char*, Point> kFences[] = {
    {"kd1.png", {24, 16}}, {"kd2.png", {-21, 17}}, {"kd1.png", {-40, -15}}, {"kd2.png", {22, -12}}};
constexpr float kHalfTile = 60;
constexpr int kOverlayOpacity = 70;
}  // namespace

void KuoDiBorder::setXY(int row, int column) {
    setPosition(Tools::convertRowColumnPoint(row, column) + Point(kHalfTile, 0));
}

void KuoDiBorder::setType2(std::string_view mask) {
    removeAllChildren();
    ui::addPicture(this, "kuodi1.png");
    overlay_ = ui::addPicture(this, "kuodi2.png");
    overlay_->setOpacity(kOverlayOpacity);
    // A rebuild therefore ends a flash that was on.
    overlay_->setVisible(false);
    // "1010" puts up the fences at (24, 16) and (-40, -15). A shorter mask leaves the other sides
    // bare, and characters past the fourth are ignored.
    for (size_t side = 0; side < std::min(mask.size(), std::size(kFences)); ++side) {
        if (mask[side] == '1') ui::addPicture(this, kFences[side].first, kFences[side].second);
    }
}

void KuoDiBorder::setFlash(bool on) {
    if (overlay_) overlay_->setVisible(on);
}
