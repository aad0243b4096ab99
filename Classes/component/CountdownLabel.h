#pragma once

#include "component/Ui.h"

/// A label that counts down, to a moment of the server clock or through a number of seconds of its own.
/// Starting a count shows its text at once and calls nothing back; the last tick comes in the next frame at the
/// earliest, so a panel may close itself from it while it is being built.
class CountdownLabel : public Label {
public:
    static CountdownLabel* create(const ui::TextStyle& style = {}) { return make<CountdownLabel>(style); }
    bool init(const ui::TextStyle& style);

    /// Follows the server clock to the moment that `moment` gives, asked again at every tick: a clock set anew, or a
    /// moment that the server moves, shows at the next tick.
    void countTo(std::function<int64_t()> moment);
    /// Takes a second off at every tick, whatever the clocks do.
    void countDown(int seconds);
    void stop();
    /// Never below 0.
    int secondsLeft() const;
    bool isCounting() const;

    /// The text of the seconds left; it is given 0 on the last tick.
    std::function<std::string(int)> formatter = ui::shortDuration;
    /// After each tick's text, with the seconds left. The call with 0 is the last one: the count has stopped by then.
    std::function<void(int)> onTick;
    /// Seconds between two ticks; set it before the count starts.
    float interval = 1;

private:
    void start();
    void tick();

    std::function<int64_t()> moment_;  // empty while counting seconds of its own
    int seconds_ = 0;
};
