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
    void setPage(int page) { page_ = page; }
    /// Forward moves on to the next page.
    void setFlag(bool forward) { forward_ = forward; }
    /// Where the move starts: the resting offset of the page being left.
    void setStart(int position) { position_ = position; }
    /// Moves in steps to the current page, with touches off until it rests there.
    void readyMove();
    /// The page on which a swipe that ends at this offset comes to rest; nothing when it was too short.
    static std::optional<int> swipeTarget(int offset, bool forward, int pages);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void move();

    int pages_ = 0;
    int page_ = 0;
    float startX_ = 0;
    bool forward_ = true;
    int position_ = 0;  // of the content while it moves
};
