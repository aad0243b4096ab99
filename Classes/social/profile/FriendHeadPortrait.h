#pragma once

#include "component/Panel.h"

/// A row of a card that cannot be edited: a caption, and a value on a plate.
class LabelNode3 : public Node {
public:
    static LabelNode3* create() { return make<LabelNode3>(); }
    void setString(std::string_view caption, std::string_view value);
};

/// The card of the owner of the farm on screen.
class FriendHeadPortrait : public Panel {
public:
    static FriendHeadPortrait* create() { return make<FriendHeadPortrait>(); }
    bool init();
};
