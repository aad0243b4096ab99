/*
 * Builds a wheel prize from pictures laid over one another: tile and light first, then icon and
 * amount. Later pictures cover earlier ones, so a cell that needs a tile gets setColor before
 * setData, and featured must be set before setData reads it.
 */
#include "social/wheel/ZhuanCell.h"

#include "component/ItemBase.h"
#include "component/Ui.h"
#include "data/GameIds.h"
#include "social/wheel/WheelRules.h"

namespace {
constexpr Color kTileColors[] = {{141, 201, 171}, {248, 99, 101}, {218, 161, 71},
                                 {255, 150, 98},  {84, 180, 214}, {170, 124, 207}};
}

void ZhuanCell::setColor(int colorIndex) {
    ui::addPicture(this, "ui_zhuan_c6.png")->setColor(kTileColors[colorIndex]);
    light_ = ui::addPicture(this, "ui_zhuan_light.png");
    setFlash(false);
}

void ZhuanCell::setData(const ZhuanData& prize) {
    // Id 0 stands for an empty prize and leaves the bare tile.
    if (prize.itemId == 0) return;
    if (prize.itemId == wheel::kExtraSpin) {
        ui::addPicture(this, "ui_hd_2086.png");
        return;
    }
    auto* icon = add(ItemBase::create(prize.itemId), {0, 5});
    icon->setBaseScale(prize.itemId == ItemId::kDiamond || prize.itemId == ItemId::kCoin ? 1.0f : 0.7f);
    icon->setTipsStyle(TipsStyle::Plain);
    icon->showsTips = true;
    icon->registerTouchEvent(true);
    const ui::TextStyle style = ui::style(kBoldFont, featured ? 22.0f : 20.0f, ui::palette(5))
                                    .outlined(colors::kBlack, 1)
                                    .anchored(anchor::kRight);
    auto* count = ui::addLabel(this, format("x%d", prize.count), {45, featured ? -20.0f : -37.0f}, style);
    if (featured) count->setMaxWidth(75);
}

void ZhuanCell::setFlash(bool on) {
    // A cell that was given no colour has no light, so the call does nothing there.
    if (light_) light_->setVisible(on);
}
