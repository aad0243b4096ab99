/*
 * Keeps one current tab and reports a change through `tabChanged`, which reads the new choice from
 * `currentIndex`.
 */
#include "component/Tabnavigator.h"

#include "component/CommonTools.h"

namespace {
constexpr char kInitialTabTimer[] = "initial tab";
}

Button1* Tabnavigator::addTab(std::string_view normalPicture, std::string_view currentPicture) {
    // The child count gives the next index, so other children would shift the numbering.
    const int index = static_cast<int>(getChildrenCount());
    auto* tab = add(Button1::create(), {0, -index * tabStep});
    tab->pressScale = 1;
    tab->pictureScale = tabScale;
    threePictures ? tab->setFileName(normalPicture, {}, currentPicture) : tab->setAll(normalPicture);
    tab->setTag(index);
    tab->setName(format("tab%d", index));
    tab->clickCallback = [this, index] { setTabIndex(index); };
    return tab;
}

void Tabnavigator::setTabIndex(int index) {
    // An explicit choice overrides the initial tab that is still waiting.
    unschedule(kInitialTabTimer);
    if (index == currentIndex) return;
    // With three tabs, index 5 selects tab 0.
    currentIndex = index < static_cast<int>(getChildrenCount()) ? index : 0;
    if (tabChanged) tabChanged();
    CommonTools::playSoundEffect("menu_ingame_pause_open.mp3");
}

void Tabnavigator::onEnter() {
    Node::onEnter();
    scheduleOnce(kInitialTabTimer, 0, [this] {
        if (initialTab != -1) setTabIndex(initialTab);
    });
}
