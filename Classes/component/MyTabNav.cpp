/*
 * Adds skinned tabs to the bar and moves each tab's icon as the current tab changes. The two
 * offsets belong to the whole bar: every add method sets them before `addIcon` reads one, and
 * `resetAll` later applies the latest pair to all tabs.
 */
#include "component/MyTabNav.h"

#include "component/SpriteAutoRemove.h"

namespace {
constexpr int kIconTag = 101;
}

void MyTabNav::addMyTab(std::string_view icon) {
    // At scale 1 an icon rests at 2 and moves to -12 when its tab is current; at another scale the
    // signs turn round, -2 and 12.
    iconOffsetOff = tabScale == 1 ? 2 : -2;
    iconOffsetOn = tabScale == 1 ? -12 : 12;
    addIcon(addTab("ui_shop_b.png", "ui_shop_w.png"), icon)->setScale(0.8f);
}

void MyTabNav::addMyTab1(std::string_view icon, bool enabled) {
    iconOffsetOff = iconOffsetOn = 2;
    auto* tab = addTab("ui_hd_26.png", "ui_hd_25.png");
    addIcon(tab, icon)->setVisible(enabled);
    if (enabled) return;
    tab->setSpriteGreyName(icon);
    tab->setEnabled(false);
}

Button1* MyTabNav::addIconTab(std::string_view normal, std::string_view current, std::string_view icon, int offsetOff,
                              int offsetOn, float iconScale, bool enabled) {
    iconOffsetOff = offsetOff;
    iconOffsetOn = offsetOn;
    auto* tab = addTab(normal, current);
    Node* picture = addIcon(tab, icon);
    picture->setScale(iconScale);
    picture->setVisible(enabled);
    if (!enabled) {
        tab->setSpriteGreyName(icon);
        tab->setEnabled(false);
    }
    return tab;
}

void MyTabNav::addMyTab2(std::string_view icon) {
    iconOffsetOff = iconOffsetOn = 2;
    addIcon(addTab("ui_hd_26.png", "ui_hd_2055.png"), icon);
}

Node* MyTabNav::addIcon(Button1* tab, std::string_view icon) {
    auto* node = tab->add(SpriteAutoRemove::create(icon), {iconOffsetOff, 0});
    node->setTag(kIconTag);
    return node;
}

void MyTabNav::resetAll() {
    // Ends at the first index without a tab. A tab without a child of the icon's tag still gets
    // its toggle.
    for (int index = 0; Button1* tab = getTabByIndex(index); ++index) {
        const bool current = index == currentIndex;
        if (Node* icon = tab->getChildByTag(kIconTag)) icon->setPositionX(current ? iconOffsetOn : iconOffsetOff);
        tab->setToggle(current);
        tab->renderNow();
    }
}
