/*
 * Declares the confirmation panel that an opener sets up through its public kind and
 * confirmCallback.
 */
#pragma once

#include <functional>
#include <string>

#include "component/Panel.h"

// Asks whether to pay coins to open a locked place.
class OpenBlloonPanel : public Panel {
public:
    enum Kind { Balloon = 1, Mine, SecretGarden, GardenPlot };

    static OpenBlloonPanel* create() { return make<OpenBlloonPanel>(); }
    bool init();
    void setlabelMoney(const std::string& textKey, int price);
    void btnTouchHandler1();

    int kind = Balloon;
    // Receives the kind set above, so one handler can serve several places.
    std::function<void(int kind)> confirmCallback;

private:
    Label* priceLabel_ = nullptr;
    Label* textLabel_ = nullptr;
};
