#include <gtest/gtest.h>

#include "social/notice/Scroll1.h"

namespace {

// Where a swipe that ends at a content offset comes to rest: on a page, or back where it began.
TEST(NoticePager, ASwipeTurnsThePageOnlyWhenItWentFarEnough) {
    struct Case {
        int offset;
        bool forward;
        int pages;
        std::optional<int> page;
    };
    const Case cases[] = {
        {-100, true, 3, 1},              // page 0, dragged left by 100
        {-50, true, 3, std::nullopt},    // too short
        {-829, false, 3, 0},             // page 1, dragged right by 30
        {-839, false, 3, std::nullopt},  // by 20
        {-1000, true, 3, 2},             // page 1, dragged left by 141
        {-100, true, 1, std::nullopt},   // one picture never turns
        {0, false, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scroll1::swipeTarget(c.offset, c.forward, c.pages), c.page) << c.offset << " " << c.forward;
    }
}

}  // namespace
