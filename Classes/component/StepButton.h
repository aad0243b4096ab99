#pragma once

#include "component/SpriteGrey.h"

/// A plus or minus button with long press. A release steps once; held for 0.5 s it steps every 0.1 s; a drag cancels.
class StepButton : public SpriteGrey {
public:
    static StepButton* create(std::string_view pictureName, std::function<void()> onStep) {
        return make<StepButton>(pictureName, std::move(onStep));
    }
    bool init(std::string_view pictureName, std::function<void()> onStep);

    /// At its limit it is grey, stops repeating and refuses presses.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setOnStep(std::function<void()> onStep) { onStep_ = std::move(onStep); }
    /// Runs when a press is taken, before any step.
    std::function<void()> onPress;
    /// Which repeat of a long press the running step is, from 1; 0 for the step of a release.
    int getRepeatCount() const { return repeats_; }

private:
    bool press(const Touch& touch);
    void letGo();

    std::function<void()> onStep_;
    float restingScale_ = 1;
    int repeats_ = 0;
    bool enabled_ = true;
    bool held_ = false;
};
