#include "social/notice/Scroll1.h"

#include "data/EventManager.h"

namespace {
constexpr int kSwipeStep = 830;
constexpr int kShortestSwipe = 83;
constexpr float kTurnSeconds = 0.3f;
}  // namespace

bool Scroll1::init() {
    ScrollView::init(kViewSize);
    setDirection(Direction::Horizontal);
    setBounceable(false);
    return true;
}

void Scroll1::setNum(int pages) {
    pages_ = pages;
    setContentSize({kPageStep * std::max(pages - 1, 0) + kViewSize.width, kViewSize.height});
}

void Scroll1::turnTo(int page) {
    if (page < 0 || page >= pages_) return;
    page_ = page;
    stopScrolling();
    setContentOffsetInDuration({-kPageStep * page, 0}, kTurnSeconds);
    EventManager::dispatchEvent(events::kNoticeArrowDisplay);
}

std::optional<int> Scroll1::swipeTarget(int offset, bool forward, int pages) {
    for (int page = 1; page < pages; ++page) {
        if (-offset >= kSwipeStep * (page - 1) + kShortestSwipe && -offset <= kSwipeStep * page) {
            return forward ? page : page - 1;
        }
    }
    return std::nullopt;
}

void Scroll1::onTouchMoved(const Touch& touch) {
    if (pages_ > 1) ScrollView::onTouchMoved(touch);
}

void Scroll1::onTouchEnded(const Touch& touch) {
    const int offset = static_cast<int>(getContentOffset().x);
    ScrollView::onTouchEnded(touch);
    turnTo(swipeTarget(offset, touch.location.x <= touch.startLocation.x, pages_).value_or(page_));
}
