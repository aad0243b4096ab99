/*
 * Places buttons by index and toggles one through `setCurrent`, which first clears them all. With
 * a `yStep` of 60 the third button lies at y = -120.
 */
#include "component/Button1Group.h"

#include <algorithm>

#include "component/Button1.h"

void Button1Group::addButton1(Button1* button) {
    const int index = static_cast<int>(getChildrenCount());
    buttons.push_back(add(button, {index * xStep, -index * yStep}));
}

void Button1Group::setCurrent(Button1* button) {
    reset();
    const auto found = std::ranges::find(buttons, button);
    // For a button outside the group, none stays toggled and `currentIndex` keeps its value.
    if (found == buttons.end()) return;
    currentIndex = static_cast<int>(found - buttons.begin());
    button->setToggle(true);
}

void Button1Group::reset() {
    for (Button1* button : buttons) button->setToggle(false);
}
