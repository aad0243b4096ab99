#pragma once

#include "component/Panel.h"

/// The mail list.
class MailPanel : public Panel {
public:
    static MailPanel* create() { return make<MailPanel>(); }
    bool init();
};
