// The receive thread of one connection, fed by a real socket.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "net/BaseSock.h"
#include "net/Buffer.h"
#include "net/LinkTestPeer.h"

namespace {

using namespace std::chrono_literals;

// A heart-beat reply, a 1001 with a text, and a frame whose marker is not 0x2F.
constexpr char kStream[] =
    "2f 04 00 00 00 09 00 00 00"
    "2f 0b 00 00 00 e9 03 00 00 05 00 68 65 6c 6c 6f"
    "00 08 00 00 00 1f 00 00 00 ff ff ff 7f";
// What the callback must hand over: the id and the fields, without the marker and the four length
// bytes. The length 0b in the second frame is 11: four bytes of id, two of text length and five
// letters. The third body is expected although its marker differs.
const std::vector<std::string> kBodies = {"09 00 00 00", "e9 03 00 00 05 00 68 65 6c 6c 6f", "1f 00 00 00 ff ff ff 7f"};

// The two callbacks run on the receive thread while the test waits on its own, so bodies and ended
// are touched under the mutex, and each change wakes the waiter.
class ReceiveThreadTest : public testing::Test {
protected:
    void SetUp() override {
        socket = std::make_unique<BaseSock>(
            [this](std::unique_ptr<Buffer> body) {
                const std::lock_guard lock(mutex);
                // Kept as text, so nothing refers to the body once the callback has returned.
                bodies.push_back(hexOf(body->bytes()));
                changed.notify_all();
            },
            [this] {
                const std::lock_guard lock(mutex);
                ended = true;
                changed.notify_all();
            });
        ASSERT_TRUE(socket->Connect(peer.address(), LinkTestPeer::kPort));
        socket->threadStart();
        ASSERT_TRUE(peer.accept());
    }

    // Waits until `count` bodies have come, or the end.
    std::vector<std::string> await(size_t count) {
        // Returns what has come by then, even too little after ten seconds, so a lost frame fails
        // a comparison and does not hang the test.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 10s, [&] { return bodies.size() >= count || ended; });
        return bodies;
    }
    void restart() {
        // Destroying the socket joins its thread, so no late callback can set ended again after it
        // is cleared. The bodies received so far stay.
        socket.reset();
        ended = false;
        SetUp();
    }
    bool hasEnded() {
        const std::lock_guard lock(mutex);
        return ended;
    }
    bool awaitEnd() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, [&] { return ended; });
    }

    LinkTestPeer peer{62};
    std::unique_ptr<BaseSock> socket;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> bodies;
    bool ended = false;
};

}  // namespace

TEST_F(ReceiveThreadTest, FramesArriveWholeWhetherByteByByteOrManyInOneRead) {
    const std::string stream = hexBytes(kStream);
    for (const char byte : stream) {
        ASSERT_TRUE(peer.write({&byte, 1}));
        std::this_thread::sleep_for(1ms);  // so that most bytes come in reads of their own
    }
    EXPECT_EQ(await(3), kBodies);

    // Six frames in one write. With the three from before, which bodies still holds, nine are
    // expected.
    ASSERT_TRUE(peer.write(stream + stream));
    std::vector<std::string> twice = kBodies;
    twice.insert(twice.end(), kBodies.begin(), kBodies.end());
    twice.insert(twice.end(), kBodies.begin(), kBodies.end());
    EXPECT_EQ(await(9), twice);
    EXPECT_FALSE(hasEnded());
}

TEST_F(ReceiveThreadTest, ABodyOfTheLargestLengthArrivesAndOneByteMoreEndsTheLink) {
    std::string largest = hexBytes("2f ff 07 00 00 09 00 00 00");
    // Five bytes of marker and length, then a body of 2047, which is the 07 ff in the header. In
    // hex each byte takes two digits and a space, except the last: 2047 * 3 - 1 characters.
    largest.resize(5 + 2047, 'x');
    ASSERT_TRUE(peer.write(largest));
    const std::vector<std::string> first = await(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].size(), 2047 * 3 - 1);

    // The length is 0x800, or 2048. The link must end on the header, since the rest of that body
    // is never sent.
    ASSERT_TRUE(peer.write(hexBytes("2f 00 08 00 00 09 00 00 00")));
    EXPECT_TRUE(awaitEnd());
    EXPECT_EQ(await(2).size(), 1u);
}

TEST_F(ReceiveThreadTest, AnEmptyOrNegativeLengthEndsTheLink) {
    // Lengths of 0 and, read as a signed number, -1.
    for (const char* header : {"2f 00 00 00 00", "2f ff ff ff ff"}) {
        restart();
        ASSERT_TRUE(peer.write(hexBytes(header)));
        EXPECT_TRUE(awaitEnd()) << header;
    }
}

TEST_F(ReceiveThreadTest, TheEndIsReportedWhenThePeerHangsUpButNotWhenTheSocketIsReplaced) {
    peer.hangUp();
    EXPECT_TRUE(awaitEnd());

    restart();
    // Once the thread is joined no report can follow, so the check below needs no waiting.
    socket.reset();  // joins the thread
    EXPECT_FALSE(hasEnded());
}
