/*
 * Checks that text splitting keeps a trailing empty piece, while integer splitting skips empty
 * pieces and reads a non-number as 0.
 */
#include "data/TextFields.h"

#include <gtest/gtest.h>

TEST(TextFields, ListsKeepOrSkipTheirEmptyPieces) {
    EXPECT_EQ(splitText("1,2,", ','), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(splitInts("7,,-8,x"), (std::vector{7, -8, 0}));
}
