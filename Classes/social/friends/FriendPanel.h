#pragma once

#include "component/Panel.h"

/// The strip of friends.
class FriendPanel : public Panel {
public:
    static FriendPanel* create() { return make<FriendPanel>(); }
    bool init();

    static constexpr int kAddFriendTab = 3;
    void selectTab(int tab);
};
