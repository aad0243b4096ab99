#pragma once

#include <array>

#include "component/Panel.h"

class Button1;

// Shows the current task with its reward. Its button leads to where the task is done, or pays out.
class NewerTaskPanel : public Panel {
public:
    // Null when the chain is over.
    static NewerTaskPanel* create() { return make<NewerTaskPanel>(); }
    bool init();
    void refreshPanel();
    void btnClick();
    void closePanel() override;

private:
    struct Reward {
        int itemId = 0;
        int amount = 0;
        Sprite* icon = nullptr;
        Label* label = nullptr;
    };

    void addRewardRow();
    void addTaskBox();
    void addActionButton();
    void go();
    void claim();

    std::array<Reward, 3> rewards_;  // coins, experience, diamonds
    Label* titleText_ = nullptr;
    Label* contentText_ = nullptr;
    Label* progressText_ = nullptr;
    Button1* actionButton_ = nullptr;
    Label* actionText_ = nullptr;
    enum class ButtonState { None, Go, Claim };
    ButtonState buttonState_ = ButtonState::None;
    bool guideMode_ = false;
    bool mayClose_ = false;
};
