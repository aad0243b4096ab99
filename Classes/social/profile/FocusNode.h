#pragma once

#include "Prelude.h"

class CheckSetInfo;

/// Shows one chooser of the player's card at a time. A touch beside it closes it and keeps what was typed into it.
class FocusNode : public Node {
public:
    static FocusNode* create() { return make<FocusNode>(); }
    void setAddChild(CheckSetInfo* chooser);
    void removeNode();
    /// Takes a birthday or an age from the chooser into the player's card, unless it is impossible.
    void getDataTag() const;
    /// Whether a month and a day make a date; 29 February is one in any year.
    static bool brithdayTrue(int month, int day);

    std::function<void()> closed;

private:
    CheckSetInfo* chooser_ = nullptr;
};
