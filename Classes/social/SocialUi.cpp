/*
 * Supplies the small pieces that social screens are built from: dates, picture names, tips,
 * backgrounds, badges and lists. The builders attach what they make to the parent they are given
 * and hand back the part a caller may still need to change.
 */
#include "social/SocialUi.h"

#include "component/Panel.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"

namespace social {

std::tm today() { return Tools::localTime(Tools::getServerTimer()); }

std::string headPicture(int number) { return format("ui_hd_1043_%d.png", number); }

void showTipText(const std::string& text) {
    // Without a current HUD the text is dropped.
    if (GameUILayer* hud = GameUILayer::current()) hud->playLabelTips(text);
}

NineSlice* addBack(Panel* panel, std::string_view picture, Size size, Point at) {
    NineSlice* back = ui::addSlice(panel, picture, size, at);
    CommonTools::zheDang(back);
    return back;
}

void addCloseButton(Panel* panel, Point at) {
    // This call comes first because the next line already uses closeButton.
    panel->setCloseBtn();
    panel->closeButton->setPosition(at);
}

Label* addLevelBadge(Node* parent, int level, Point at, float scale) {
    // Picture and label share one node, so the scale applies to both and the number stays centred
    // on the star.
    Node* badge = ui::addNode(parent, at);
    badge->setScale(scale);
    ui::addPicture(badge, "90034.png", {});
    return ui::addLabel(
        badge, std::to_string(level), {},
        {.size = 20, .color = colors::kWhite, .font = kBoldFont, .outline = 1, .outlineColor = colors::kBlack});
}

TableView* addList(Node* parent, TableDataSource* source, Rect area, ScrollView::Direction direction) {
    TableView* table = parent->add(TableView::create(source, area.size), area.origin);
    table->setDirection(direction);
    table->setFillOrder(TableView::FillOrder::TopDown);
    return table;
}

}  // namespace social
