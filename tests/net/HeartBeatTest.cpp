// The heart beat and the way to the background and back, against a socket that plays the server.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "StageTest.h"
#include "app/HelloWorld.h"
#include "data/PlayerDataManager.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"
#include "net/LinkTestPeer.h"

namespace {

// Runs the heart beat over a real loopback connection while the server's clock stands still:
// frames drive the beat's timer, and away() alone moves the time by which an absence is judged.
// SetUp installs the clock and joins game and peer; each test then starts the beat with
// addSchedule() and takes it with beatSent(). One frame serves as both beat and answer: 2f, the
// body length 4 in little-endian order, then message id 9.
constexpr auto kBeat = "2f 04 00 00 00 09 00 00 00";

// The server time moves only when the test says so.
class StillClock : public engine::Clock {
public:
    int64_t nowMs() override { return ms; }
    std::atomic<int64_t> ms = 1'800'000'000'000;
};

class HeartBeatTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::device().clock = clock;
        ASSERT_TRUE(GameServer::getInstance()->reConnect(peer.address(), LinkTestPeer::kPort));
        ASSERT_TRUE(peer.accept());
        player->isLogin = true;
    }
    void TearDown() override {
        GameServer::getInstance()->closeSocket();
        StageTest::TearDown();
        engine::device().clock.reset();
    }

    // Takes just the nine bytes of one beat, so a further one stays in the socket for the next
    // call or for quiet() to notice. Ten silent seconds give a short string and so false.
    bool beatSent() { return hexOf(peer.read(hexBytes(kBeat).size())) == kBeat; }
    // The server answers, and the frames run until the answer is taken.
    void answer() {
        peer.write(hexBytes(kBeat));
        // The bytes cross a real socket, which frames alone could outrun, so each pass also sleeps
        // 2 ms. After 500 passes the loop gives up and isHeratBack stays false for the caller to
        // check.
        for (int frame = 0; frame < 500 && !executer->isHeratBack; ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void away(int seconds) { clock->ms += seconds * int64_t{1000}; }

    std::shared_ptr<StillClock> clock = std::make_shared<StillClock>();
    LinkTestPeer peer{64};
    GameExecuter* executer = GameExecuter::getInstance();
    PlayerDataManager* player = PlayerDataManager::getInstance();
};

}  // namespace

TEST_F(HeartBeatTest, BeatsEveryMinuteWhileAnswered) {
    executer->addSchedule();
    ASSERT_TRUE(beatSent()) << "a beat at once";
    EXPECT_FALSE(executer->isHeratBack);
    answer();
    ASSERT_TRUE(executer->isHeratBack);

    seconds(59);
    EXPECT_TRUE(peer.quiet());
    seconds(1.5f);
    EXPECT_TRUE(beatSent());
    EXPECT_FALSE(executer->isError);
}

TEST_F(HeartBeatTest, AnUnansweredBeatLosesTheLinkUnlessTheJavaSideKeepsTheGameStarted) {
    executer->addSchedule();
    ASSERT_TRUE(beatSent());

    player->gameStartFlag = true;
    // The first beat is still unanswered here; with gameStartFlag set that is tolerated and
    // another beat goes out, while the same call below raises isError.
    executer->heart();
    EXPECT_TRUE(beatSent());
    EXPECT_FALSE(executer->isError);

    player->gameStartFlag = false;
    executer->heart();
    EXPECT_TRUE(executer->isError);
    frames(1);
    EXPECT_FALSE(executer->isError) << "handled by the next frame";
    seconds(61);
    EXPECT_TRUE(peer.quiet()) << "the beat has stopped";
}

TEST_F(HeartBeatTest, ComingBackAtFourMinutesBeatsAtOnce) {
    executer->addSchedule();
    ASSERT_TRUE(beatSent());
    answer();

    executer->heartRightNow();
    seconds(61);
    EXPECT_TRUE(peer.quiet()) << "no beat in the background";
    // The 61 s of frames did not move the clock, so the absence is exactly 240 s, one second short
    // of what makes the next test log in again.
    away(240);
    executer->checkHeart();
    EXPECT_TRUE(beatSent());
    EXPECT_FALSE(executer->isError);
}

TEST_F(HeartBeatTest, ComingBackASecondLaterLogsInAgain) {
    executer->addSchedule();
    ASSERT_TRUE(beatSent());
    executer->isAccepted = true;

    executer->heartRightNow();
    away(241);
    // Diamonds that the old farm's connection still brings, queued or not yet read.
    peer.write(hexBytes("2f 0e 00 00 00 f9 03 00 00 e7 03 00 00 00 00 00 00 00 00"));
    // Gives the frame time to reach the game's end, so there is stale input to discard: id 0x03f9
    // carrying 0x03e7, which would set the diamonds to 999.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    executer->checkHeart();
    frames(2);
    EXPECT_NE(player->diamonds, 999);
    EXPECT_FALSE(player->isLogin);
    EXPECT_FALSE(executer->isAccepted);
    EXPECT_EQ(director().getRunningScene(), HelloWorld::getInstance());
    EXPECT_TRUE(peer.read(1).empty()) << "the old connection is closed";
}
