#pragma once

#include "component/Tabnavigator.h"

/// A tab bar with the game's skins and an icon on each tab.
class MyTabNav : public Tabnavigator {
public:
    static MyTabNav* create() { return make<MyTabNav>(); }

    void addMyTab(std::string_view icon);  // the shop's skin
    void addMyTab1(std::string_view icon, bool enabled = true);
    void addMyTab2(std::string_view icon);
    /// Shows which tab is current: call it from `tabChanged`.
    void resetAll();

    int iconOffsetOff = 0;
    int iconOffsetOn = 0;

private:
    Node* addIcon(Button1* tab, std::string_view icon);
};
