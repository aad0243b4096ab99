#pragma once

#include "Prelude.h"

class Button1;

// The announcement shown over the login scene.
class SystemNotifications : public Node {
public:
    static SystemNotifications* create() { return make<SystemNotifications>(); }
    // Builds the popup and puts it on the login scene.
    void setStr(const std::string& text);

    // Its button logs in once and then hides, and the popup stays. Set before `setStr`.
    bool staysOpen = false;

private:
    void addText(const std::string& text);
    void addHiddenSpot();
    void confirm(Button1* button);
    void tapHiddenSpot();
    void switchHost(const std::string& host);

    int taps_ = 0;
    EditBox* hostField_ = nullptr;
};
