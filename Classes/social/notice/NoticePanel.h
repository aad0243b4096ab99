#pragma once

#include "component/Panel.h"

/// The notice pictures.
class NoticePanel : public Panel {
public:
    static NoticePanel* create() { return make<NoticePanel>(); }
    bool init();
};
