#pragma once

#include "Prelude.h"

class Button1;

/// A row of the player's card: a caption, and a button that shows the value and edits it.
class Button1LabelNode : public Node {
public:
    static Button1LabelNode* create() { return make<Button1LabelNode>(); }

    Label* setLabel0(std::string_view caption, float size, std::string_view font, Color color);
    /// A stretched picture as the button.
    Button1* setButton1(std::string_view pictureName, Size size, Point at);
    /// A plain picture as the button.
    Button1* setAllButton1(std::string_view pictureName, Point at);
    void setBackSprite(std::string_view pictureName, Size size);

    Label* caption = nullptr;
    Button1* button = nullptr;

private:
    Button1* placeButton(Button1* made, Point at);
};
