#pragma once

#include "component/Panel.h"

/// The chat window.
class ChatPanel : public Panel {
public:
    static ChatPanel* create() { return make<ChatPanel>(); }
    bool init();
    void closePanel() override;
};
