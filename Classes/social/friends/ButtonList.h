#pragma once

#include "Prelude.h"

/// A row of tabs, each with a normal and a selected look. Played scripts find them as "tab0", "tab1"...
class ButtonList : public Node {
public:
    struct Skin {
        std::string normal;
        std::string selected;
    };

    enum Layout { kHorizontal = 0, kVertical = 1 };

    static ButtonList* create() { return make<ButtonList>(); }
    /// The backs of every tab but the first.
    void setBackString(std::string_view normal, std::string_view selected);
    void addButton(std::string_view icon, int layout = kHorizontal);
    /// Selects a tab and calls back.
    void setIndex(int index);
    int getIndex() const { return index_; }

    // Set before the first button is added.
    Skin firstSkin;
    Skin otherSkin;
    float spacing = 0;
    Point selectedOffset;
    float iconScale = 1;  // of a tab that is not selected
    std::function<void()> changed;

private:
    void setFun(int index);
    void showSelection();

    std::vector<std::pair<Node*, Node*>> tabs_;  // normal and selected
    int index_ = 0;
};
