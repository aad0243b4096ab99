#include "component/CountdownLabel.h"

#include <algorithm>
#include "data/Tools.h"

namespace {
constexpr char kTickTimer[] = "countdown";
}

bool CountdownLabel::init(const ui::TextStyle& style) {
    if (!Label::init({}, style.font, style.size)) return false;
    ui::applyStyle(this, style);
    return true;
}

void CountdownLabel::countTo(int serverTime, std::function<void()> onEnd) {
    endTime_ = serverTime;
    setString(formatter(secondsLeft()));
    schedule(kTickTimer, 1, [this, onEnd = std::move(onEnd)] {
        setString(formatter(secondsLeft()));
        if (secondsLeft() > 0) return;
        const auto ended = onEnd;
        stop();
        if (ended) ended();
    });
}

void CountdownLabel::stop() { unschedule(kTickTimer); }

int CountdownLabel::secondsLeft() const { return std::max(0, Tools::secondsUntil(endTime_)); }
