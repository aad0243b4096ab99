#pragma once

#include "component/Tabnavigator.h"

/// A tab bar with the game's skins and an icon on each tab.
class MyTabNav : public Tabnavigator {
public:
    static MyTabNav* create() { return make<MyTabNav>(); }

    void addMyTab(std::string_view icon);                        // the shop's skin
    void addMyTab1(std::string_view icon, bool enabled = true);  // "ui_hd_26.png" and "ui_hd_25.png"
    void addMyTab2(std::string_view icon);                       // "ui_hd_26.png" and "ui_hd_2055.png"
    /// A tab of any skin, for a bar whose screen names other pictures than the three skins: the icon (tag 101) at
    /// `iconOffsetOff` (the offsets are set first) and at a scale. A disabled tab hides its icon and shows it grey.
    Button1* addIconTab(std::string_view normal, std::string_view current, std::string_view icon, int offsetOff,
                        int offsetOn, float iconScale = 1, bool enabled = true);
    /// Shows which tab is current: call it from `tabChanged`.
    void resetAll();

    int iconOffsetOff = 0;
    int iconOffsetOn = 0;

private:
    Node* addIcon(Button1* tab, std::string_view icon);
};
