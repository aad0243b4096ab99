/*
 * Checks the text form of chat messages: a header of comma-separated fields, a bar, then the
 * message itself. ChatMessageInfo splits the two at the bar, and ChatHeader reads and writes the
 * fields before it. Since commas and bars carry the structure, names that contain them must be
 * defused when a header is written. The last test covers the length of the kept history.
 */
#include <gtest/gtest.h>

#include "social/chat/ChatMessageInfo.h"

namespace {

TEST(ChatFormat, AHeaderIsReadFieldByFieldAndAWhisperKeepsItsInnerComma) {
    const ChatHeader world = ChatHeader::parse("Ann,1001,0,12,340,3,world|");
    EXPECT_EQ(world.name, "Ann");
    EXPECT_EQ(world.id, "1001");
    EXPECT_EQ(world.level, "12");
    EXPECT_EQ(world.decoration, "340");
    EXPECT_EQ(world.head, "3");
    EXPECT_TRUE(world.isWorld());
    EXPECT_EQ(world.headPicture(), "ui_hd_1043_3.png");

    // The first six commas end the sender's fields, so the seventh in "Bob,1002" stays in the
    // target and parts the receiver's name from the id.
    const ChatHeader whisper = ChatHeader::parse("Ann,1001,0,12,340,10,Bob,1002|");
    EXPECT_FALSE(whisper.isWorld());
    EXPECT_EQ(whisper.receiverName(), "Bob");
    EXPECT_EQ(whisper.receiverId(), "1002");
    EXPECT_EQ(whisper.headPicture(), "ui_hd_1043_10.png");

    // Missing commas leave the later sender fields empty; the rest up to the bar is the target.
    const ChatHeader short_ = ChatHeader::parse("world|");
    EXPECT_EQ(short_.name, "");
    EXPECT_TRUE(short_.isWorld());
    // Pictures exist here for heads up to 10; 11, 100 and a text that is no number fall back to
    // picture 0.
    for (const char* head : {"0", "11", "100", "x"}) {
        EXPECT_EQ(ChatHeader::parse(std::string("A,1,0,1,1,") + head + ",world|").headPicture(), "ui_hd_1043_0.png");
    }
}

TEST(ChatFormat, ANameCannotShiftTheFieldsAndAMessageWithoutABarIsDropped) {
    // Written unchanged, this name would add three commas and an early bar, and the id would be
    // read as 1 instead of 7.
    const ChatHeader forged{.name = "Eve,1,0,99|x",
                            .id = "7",
                            .level = "3",
                            .decoration = "0",
                            .head = "2",
                            .target = std::string(ChatHeader::kWorld)};
    // The first bar ends the header, so the second one stays in the message text.
    const auto message = ChatMessageInfo::parse(forged.toText() + "hello | there");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "hello | there");
    const ChatHeader read = ChatHeader::parse(message->header);
    EXPECT_EQ(read.id, "7");
    EXPECT_EQ(read.level, "3");
    EXPECT_TRUE(read.isWorld());
    EXPECT_EQ(ChatHeader::whisperTarget("B,o|b", "9"), "B o b,9");

    EXPECT_FALSE(ChatMessageInfo::parse("no bar at all"));
}

// An insertion into a full history of fifty leaves the forty-nine newest.
TEST(ChatFormat, AHistoryKeepsTheNewestFirstAndIsCutBackPastFifty) {
    std::vector<ChatMessageInfo> history;
    for (int i = 0; i < 50; ++i) ChatMessageInfo{"world|", std::to_string(i)}.addTo(history);
    EXPECT_EQ(history.size(), 50u);
    // The 51st row triggers the cut, which drops "0" and "1" together and leaves "50" down to "2".
    ChatMessageInfo{"world|", "50"}.addTo(history);
    ASSERT_EQ(history.size(), 49u);
    EXPECT_EQ(history.front().text, "50");
    EXPECT_EQ(history.back().text, "2");
}

}  // namespace
