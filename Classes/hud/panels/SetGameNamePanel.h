#pragma once

#include <string>

#include "component/Panel.h"

// Lets the player name the farm.
class SetGameNamePanel : public Panel {
public:
    static SetGameNamePanel* create() { return make<SetGameNamePanel>(); }
    bool init();
    // For a farm that has a name: starts from it, and may be closed without a change.
    void offerRenaming(const std::string& currentName);
    void btnTouchHandler();

    // The key of the tip that says why the name is refused, or null for a good name.
    static const char* refusalOf(const std::string& name);
    static bool nameLimit(const std::string& name);

private:
    EditBox* nameBox_ = nullptr;
};
