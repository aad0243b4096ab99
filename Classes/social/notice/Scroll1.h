#pragma once

#include "Prelude.h"

/// A horizontal pager that comes to rest on whole pages, and then raises "NOTICE_ARROW_DISPLAY".
class Scroll1 : public ScrollView {
public:
    static constexpr int kPageStep = 859;
    static constexpr Size kViewSize{830, 480};

    static Scroll1* create() { return make<Scroll1>(); }
    bool init();

    void setNum(int pages);
    int getNum() const { return pages_; }
    int getPage() const { return page_; }
    /// Does nothing for a page that does not exist.
    void turnTo(int page);
    /// The page on which a swipe that ends at this offset comes to rest; nothing when it was too short.
    static std::optional<int> swipeTarget(int offset, bool forward, int pages);

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int pages_ = 0;
    int page_ = 0;
};
