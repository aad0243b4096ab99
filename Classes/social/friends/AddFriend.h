#pragma once

#include "Prelude.h"

/// The head bar on another player's farm: whose farm it is, and the heart that makes or ends the friendship.
class AddFriend : public Node {
public:
    static AddFriend* create() { return make<AddFriend>(); }
    bool init();

    /// Shows the owner of the farm on screen, in place of the one before.
    void refresh();

private:
    void addHeadButton();
    void setIsFriend(bool isFriend);
    void xinClick();
    void headInfo();
    void decorationChange();

    Label* name_ = nullptr;
    Label* decoration_ = nullptr;
    ControlButton* heart_ = nullptr;
    bool isFriend_ = false;
};
