#pragma once

#include "component/Panel.h"

// The connection-lost notice. It cannot be dismissed: its one button logs in again.
class NetworkErrorPanel : public Panel {
public:
    static NetworkErrorPanel* create() { return make<NetworkErrorPanel>(); }
    bool init();
    void onEnter() override;
    void Reconnect();
};
