#pragma once

#include "component/Panel.h"

// Celebrates a new level: books and shows its rewards, and starts the level's guide chapter when it closes.
class LevelUpPanel : public Panel {
public:
    static LevelUpPanel* create() { return make<LevelUpPanel>(); }
    bool init();
    void closePanel() override;
};
