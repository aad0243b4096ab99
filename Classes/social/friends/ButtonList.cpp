/*
 * Keeps a row or column of tabs, each made of a normal and a selected button of which one is
 * visible. Skins, spacing and scale are read as a tab is added, so they must be set before
 * addButton. A tap goes through setFun, which asks the guide first; setIndex skips that check and
 * calls changed even for the tab already selected.
 */
#include "social/friends/ButtonList.h"

#include "component/Button1.h"
#include "component/Ui.h"
#include "hud/guide/NewbieGuideController.h"

namespace {
constexpr int kBadgeTag = 100;  // a mark that a tap on any tab takes away
}

void ButtonList::setBackString(std::string_view normal, std::string_view selected) {
    otherSkin = {std::string(normal), std::string(selected)};
}

void ButtonList::addButton(std::string_view icon, int layout) {
    const int index = static_cast<int>(tabs_.size());
    const Skin& skin = index == 0 ? firstSkin : otherSkin;
    const float step = index * spacing;
    // With a spacing of 60 the third tab (index 2) stands 120 along the chosen axis.
    Point at = layout == kVertical ? Point(0, step) : Point(step, 0);
    if (index == 0 && layout == kHorizontal) at.x -= 5;
    const auto addLook = [&](std::string_view back, Point position, float scale) {
        Button1* tab = add(Button1::create(), position);
        tab->setFileName(back);
        // Tags are tab indices, so they stay clear of kBadgeTag only below 100 tabs.
        tab->setTag(index);
        tab->setName(format("tab%d", index));
        ui::addPicture(tab, icon, {}, scale, 1);
        tab->clickCallback = [this, index] { setFun(index); };
        return tab;
    };
    tabs_.emplace_back(addLook(skin.normal, at, iconScale), addLook(skin.selected, at + selectedOffset, 1));
    showSelection();
}

void ButtonList::setFun(int index) {
    if (!NewbieGuideController::getInstance()->mayClosePanel(GuideOperationCode::FriendsPanel)) return;
    removeChildByTag(kBadgeTag);
    setIndex(index);
}

void ButtonList::setIndex(int index) {
    index_ = index;
    showSelection();
    if (changed) changed();
}

void ButtonList::showSelection() {
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        tabs_[i].first->setVisible(i != index_);
        tabs_[i].second->setVisible(i == index_);
    }
}
