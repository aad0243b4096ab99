/*
 * Turns drags and page requests into a stepped move that ends exactly on a page. A finished swipe,
 * or a caller through the setters, fixes the target page, direction and start; a timer then
 * advances the offset until it reaches or passes the target. An event announces the rest.
 */
#include "social/notice/Scroll1.h"

#include "data/EventManager.h"

namespace {
constexpr int kSwipeStep = 830;
constexpr int kShortestSwipe = 83;
constexpr int kMoveStep = 400;
constexpr float kMoveInterval = 0.1f;
constexpr std::string_view kMoveTimer = "page move";
// A start that lies right of any touch, so that a pull past the first page counts as forward.
constexpr float kPulledPastStart = 9999;
}  // namespace

bool Scroll1::init() {
    ScrollView::init(kViewSize);
    setDirection(Direction::Horizontal);
    setBounceable(false);
    return true;
}

void Scroll1::setNum(int pages) {
    pages_ = pages;
    // Three pages give 2 * 859 + 830 = 2548, so the furthest offset, 830 - 2548 = -1718, is where
    // the last page rests.
    setContentSize({kPageStep * std::max(pages - 1, 0) + kViewSize.width, kViewSize.height});
}

void Scroll1::readyMove() {
    schedule(kMoveTimer, kMoveInterval, [this] { move(); });
}

// From page 0 to 1 the offset goes to -400 and -800; the next step, -1200, would pass -859, so it
// snaps there and the timer ends.
void Scroll1::move() {
    setTouchEnabled(false);
    const int rest = -kPageStep * page_;
    position_ += forward_ ? -kMoveStep : kMoveStep;
    if (forward_ ? position_ > rest : position_ < rest) return setContentOffset({static_cast<float>(position_), 0});
    setContentOffset({static_cast<float>(rest), 0});
    setTouchEnabled(true);
    unschedule(kMoveTimer);
    EventManager::dispatchEvent(events::kNoticeArrowDisplay);
}

// For page 1 the range is 83 to 830: an offset of -83 going forward gives page 1, -82 gives
// nothing, and -776 going back gives page 0.
std::optional<int> Scroll1::swipeTarget(int offset, bool forward, int pages) {
    for (int page = 1; page < pages; ++page) {
        if (-offset >= kSwipeStep * (page - 1) + kShortestSwipe && -offset <= kSwipeStep * page) {
            return forward ? page : page - 1;
        }
    }
    return std::nullopt;
}

bool Scroll1::onTouchBegan(const Touch& touch) {
    startX_ = touch.location.x;
    return ScrollView::onTouchBegan(touch);
}

void Scroll1::onTouchMoved(const Touch& touch) {
    if (pages_ <= 1) return;
    ScrollView::onTouchMoved(touch);
    const float x = getContentOffset().x;
    if (x > 0) startX_ = kPulledPastStart;
    setContentOffset({std::clamp(x, static_cast<float>(kPageStep - kPageStep * pages_), 0.0f), 0});
}

void Scroll1::onTouchEnded(const Touch& touch) {
    const bool forward = startX_ - touch.location.x >= 0;
    // Read before the base class handles the end of the touch, which may set the content moving.
    const int offset = static_cast<int>(getContentOffset().x);
    ScrollView::onTouchEnded(touch);
    stopScrolling();
    unschedule(kMoveTimer);
    const std::optional<int> target = swipeTarget(offset, forward, pages_);
    if (!target) return setContentOffset({static_cast<float>(-kPageStep * page_), 0});
    page_ = *target;
    setFlag(forward);
    setStart(forward ? -kPageStep * (page_ - 1) : -kPageStep * (page_ + 1));
    readyMove();
}
