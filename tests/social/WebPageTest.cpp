// The pages of the activity web server as a broken or hostile web might send them: the events' lists and the
// friends' rankings read only what has the expected shape.

#include <gtest/gtest.h>

#include "social/WebPage.h"

using social::WebPage;

TEST(WebPage, APageOfAnyOtherShapeIsEmpty) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& body : {std::string(), std::string("not json"), std::string("[{\"rs\": []}]"),
                                    std::string("{\"rs\": [{\"playerName\": \"Bo\""), std::string("\"rs\""),
                                    std::string("{\"rs\": ") + deep + "}", deep}) {
        const WebPage page = WebPage::parse(body, "rs");
        EXPECT_FALSE(page.count) << body.substr(0, 40);
        EXPECT_TRUE(page.rows.empty()) << body.substr(0, 40);
    }
}

TEST(WebPage, OnlyAnIntegerCountAndTheTextMembersOfObjectRowsAreRead) {
    EXPECT_FALSE(WebPage::parse(R"({"count": "7", "rs": []})", "rs").count);
    EXPECT_FALSE(WebPage::parse(R"({"count": 7.5})", "rs").count);

    const WebPage notAList = WebPage::parse(R"({"count": 3, "rs": {"playerName": "Bo"}})", "rs");
    EXPECT_EQ(notAList.count, 3);
    EXPECT_TRUE(notAList.rows.empty());

    const WebPage page = WebPage::parse(
        R"({"rs": [1, "x", null, [], {"playerId": 5, "playerName": "Bo", "chengHao": {"a": "b"}, "playerNum": "2"}],
            "top": [{"playerName": "Cy"}]})",
        "rs");
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0], (WebPage::Row{{"playerName", "Bo"}, {"playerNum", "2"}}));
}
