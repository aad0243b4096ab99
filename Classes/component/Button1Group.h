#pragma once

#include <vector>

#include "Prelude.h"

class Button1;

/// A row or column of buttons of which one is toggled.
class Button1Group : public Node {
public:
    static Button1Group* create() { return make<Button1Group>(); }

    void addButton1(Button1* button);
    void setCurrent(Button1* button);
    void reset();

    int xStep = 0;
    int yStep = 0;  // downwards
    int currentIndex = 0;
    std::vector<Button1*> buttons;
};
