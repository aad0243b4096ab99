#pragma once

#include "component/Panel.h"

class Button1;

/// SheZhi: the settings. Renames the farm, switches music and effects, and takes gift codes.
class SheZhiPanel : public Panel {
public:
    static SheZhiPanel* create() { return make<SheZhiPanel>(); }
    bool init();
    void onExit() override;

private:
    void addRenameButton();
    Button1* addSwitch(std::string_view key, std::string_view on, std::string_view off, Point at);
    void addGiftCodeRow(Node* box);
    void switchMusic();
    void switchEffects();
    void isSounding();
    void isSending();

    Button1* musicButton_ = nullptr;
    Button1* effectsButton_ = nullptr;
};
