#pragma once

#include "component/Ui.h"

/// Counts down to a server time, once a second.
class CountdownLabel : public Label {
public:
    static CountdownLabel* create(const ui::TextStyle& style = {}) { return make<CountdownLabel>(style); }
    bool init(const ui::TextStyle& style);

    /// Shows the time left at once. `onEnd` runs on the first tick that finds none left.
    void countTo(int serverTime, std::function<void()> onEnd = {});
    void stop();
    int secondsLeft() const;

    /// Turns the seconds left into the text.
    std::function<std::string(int)> formatter = ui::shortDuration;

private:
    int endTime_ = 0;
};
