/*
 * Declares the shop bar and the tab numbers that its callers use.
 */
#pragma once

#include "Prelude.h"

class ItemList;
class MyTabNav;

namespace ShopTab {
// The numbers follow the order of kTabIcons and are one less than the type in the config rows, so
// they cannot be reordered on their own.
inline constexpr int Crops = 0;
inline constexpr int Animals = 1;
inline constexpr int Buildings = 2;
inline constexpr int Trees = 3;
inline constexpr int Decorations = 4;
// Sizes kTabIcons and bounds the checks on tabs and row types.
inline constexpr int Count = 5;
}  // namespace ShopTab

// The build shop's side bar: five category tabs beside the item list.
class ShopPanel : public Node {
public:
    static ShopPanel* create() { return make<ShopPanel>(); }
    bool init();
    void setTabAndScrollToid(int tab, int modelId, bool onlyFlash = false);
    void setTabAndScrollToid1(int tab, float offset);
    int currentTab() const;
    float scrollOffset() const;

    ItemList* itemList = nullptr;

private:
    void selectTab(int tab);
    void addNewStars();

    MyTabNav* tabs_ = nullptr;
};
