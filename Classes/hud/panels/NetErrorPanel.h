#pragma once

#include "component/Panel.h"

// The connection-lost notice that restarts the server link when it is closed.
class NetErrorPanel : public Panel {
public:
    static NetErrorPanel* create() { return make<NetErrorPanel>(); }
    bool init();
    void closePanel() override;
};
