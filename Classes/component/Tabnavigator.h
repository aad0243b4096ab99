#pragma once

#include <functional>

#include "component/Button1.h"

/// A column of tabs, downwards from its origin. A tab's tag is its index; played scripts find it as "tab0", "tab1"...
class Tabnavigator : public Node {
public:
    static Tabnavigator* create() { return make<Tabnavigator>(); }

    Button1* addTab(std::string_view normalPicture, std::string_view currentPicture);
    void setTabIndex(int index);
    Button1* getTabByIndex(int index) const { return getChildByTag<Button1>(index); }
    Button1* getCurrentTab() const { return getTabByIndex(currentIndex); }
    void onEnter() override;

    std::function<void()> tabChanged;
    int initialTab = 0;  // chosen a frame after the bar enters the scene; -1 for none
    int currentIndex = -1;
    int tabStep = 0;
    bool threePictures = true;
    float tabScale = 1;  // horizontal; -1 mirrors the tabs
};
