/*
 * Starts the server on a loopback address with a home directory of its own and plays against it
 * over real TCP connections. A player signs in at the login port, gets a host, an id and a token,
 * and logs in with them at the game port; FarmComplete ends that login. Requests are then sent
 * without waiting, and a heart beat shows by its reply that those before it have been handled.
 * What the server has kept is read from a new login, often after a restart on the same home. Time
 * passes only when a test moves the clock, except where the separate program runs on the system's.
 */
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <array>
#include <atomic>
#include <map>
#include <vector>

#include "net/BufferIO.h"

namespace {

// The item that a harvest of the first plots brings: each ripe plot gives 2, and sowing one takes
// 1.
constexpr int kWheat = 1001;
constexpr int kFirstPlot = 2;

// A player's end of one connection.
class Peer {
public:
    Peer(const std::string& host, uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {inet_addr(host.c_str())}, {}};
        // A limit of ten seconds on each recv. A server that stays silent makes await() return
        // false, and the test fails where it would otherwise hang.
        const timeval patience{10, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~Peer() { close(socket_); }

    // Some tests write to a connection that the server may have closed. Without MSG_NOSIGNAL the
    // SIGPIPE would end the whole test program.
    void write(std::string_view bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // The type of each argument sets its width on the wire, so Byte and Short have to be given
    // where the server reads one or two bytes.
    template <class... Fields>
    void send(MessageId id, const Fields&... fields) {
        write(BufferIO(id, fields...).bytes());
    }

    // Reads until a message with this id has come; false when the connection ends first.
    bool await(MessageId id) {
        // Forgets an earlier message of the same id, even one that was read along with another
        // await() and never looked at. Call it after the request whose answer is wanted.
        received.erase(id);
        char bytes[4096];
        // Checked once for each read, so messages that arrive in the same read behind the awaited
        // one are stored too.
        while (!received.contains(id)) {
            const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
            if (count <= 0) return false;
            frames_.feed({bytes, static_cast<size_t>(count)}, [this](Buffer& body) {
                // Taking the id off first leaves the stored copy positioned at its fields. Reading
                // from the map moves that position on, so a test that wants the fields twice reads
                // from a copy.
                const auto bodyId = static_cast<MessageId>(body.readInt());
                received[bodyId] = body;
            });
        }
        return true;
    }

    // The latest of each id, read up to its fields.
    std::map<MessageId, Buffer> received;

private:
    int socket_;
    // Holds the unfinished frame between two reads, so it must stay with this one connection.
    FrameReader frames_;
};

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override {
        options.listen = "127.7." + std::to_string(getpid() / 250 % 250) + "." + std::to_string(getpid() % 250 + 1);
        options.home = std::filesystem::temp_directory_path() / ("glenfold-server-" + std::to_string(getpid()));
        // Found from the program's own place, not the working directory: for /build/tests/name it
        // is /build/content.
        options.content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        // Widened before the multiplication, because the clock's seconds times 1000 do not fit in
        // an int.
        options.nowMs = [this] { return int64_t{now} * 1000; };
        restart();
    }
    void TearDown() override {
        // The server keeps its farms in the home directory, so it has to stop before the directory
        // is removed.
        server.reset();
        std::filesystem::remove_all(options.home);
    }

    void restart() {
        // The old server must be gone before the new one can take the same address and home. The
        // home stays, so farms carry over, and changes to options take effect here. Connections
        // made before are lost.
        server.reset();
        std::string error;
        server = server::LocalServer::start(options, error);
        ASSERT_TRUE(server) << error;
    }

    // Runs the whole sign-in and returns a connection whose received map holds what the login
    // sent, or null when the game port refuses it. A suffix spoils the token on purpose.
    std::unique_ptr<Peer> logIn(const std::string& account, const std::string& tokenSuffix = "") {
        Peer loginHost(options.listen, kLoginPort);
        loginHost.send(MessageId::Account, account, "id", "1.0");
        EXPECT_TRUE(loginHost.await(MessageId::Account));
        Buffer& reply = loginHost.received[MessageId::Account];
        // The reply is read in order: a text that is not needed, the host, the id, the token.
        reply.readUTF();
        auto player = std::make_unique<Peer>(reply.readUTF(), kGamePort);
        // Read in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so two reads in one call could swap the id and the token.
        const int playerId = reply.readInt();
        player->send(MessageId::Login, account, playerId, reply.readUTF() + tokenSuffix);
        return player->await(MessageId::FarmComplete) ? std::move(player) : nullptr;
    }

    // Serves as a barrier. The reply to the heart beat comes after the earlier requests on this
    // connection have been handled, and false means that the server has closed it or is silent.
    static bool answers(Peer& player) {
        player.send(MessageId::Heartbeat);
        return player.await(MessageId::Heartbeat);
    }

    // Logs the account in anew, which closes a connection it already has. A test that wants to go
    // on playing calls logIn() again afterwards.
    int wheatAtLogin(const std::string& account) {
        // Copied out, because the connection is destroyed at the end of this statement.
        Buffer barn = logIn(account)->received[MessageId::Barn];
        std::map<int, int> stock;
        barn.readEntries(barn.readInt(), [&] {
            const int item = barn.readInt();
            stock[item] = barn.readShort();
        });
        return stock[kWheat];
    }

    // The program itself, on the fixture's address and home; its clock is the system's.
    pid_t launchProgram() {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "glenfold-server";
        const std::string home = options.home.string();
        // Holds pointers into the two strings above, which therefore have to live until the spawn
        // is done.
        const char* arguments[] = {program.c_str(), "--listen",   options.listen.c_str(),
                                   "--home",        home.c_str(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // Tries the login port up to 200 times, 50 ms apart, so about ten seconds in all. Each try
        // uses a new socket, since one whose connect has failed is not fit for another.
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address{AF_INET, htons(kLoginPort), {inet_addr(options.listen.c_str())}, {}};
            const bool up = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            close(probe);
            if (up) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return pid;
    }
    // Waits for the process to end, so its address and home are free on return. The result is the
    // raw status of waitpid, to be read with WIFEXITED and its kin.
    static int stop(pid_t pid, int signal) {
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    // Seconds since 1970. Atomic, because tests move it while the running server reads it through
    // nowMs.
    std::atomic<int> now = 1'800'000'000;
    server::Options options;
    std::unique_ptr<server::LocalServer> server;
};

}  // namespace

TEST_F(LocalServerTest, ANewFarmHasWhatTheGuideNeeds) {
    const auto player = logIn("ann");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->received[MessageId::Login].readUTF(), "");
    EXPECT_EQ(player->received[MessageId::Crops].readInt(), 6);

    Buffer& map = player->received[MessageId::MapObjects];
    std::map<int, int> modelById, countByModel;
    map.readEntries(map.readInt(), [&] {
        const int id = map.readInt();
        // Models above 32767 come out of the signed short as negative numbers: 60002 is read as
        // -5534. The cast restores it.
        ++countByModel[modelById[id] = static_cast<uint16_t>(map.readShort())];
        map.skipInts(1);
    });
    EXPECT_EQ(modelById[89], 60002);
    for (const int model :
         {10002, 31001, 31002, 31003, 31004, 31005, 31006, 31007, 31008, 31009, 31011, 31012, 31013, 31019, 31020}) {
        EXPECT_EQ(countByModel[model], 1) << model;
    }
}

TEST_F(LocalServerTest, RefusesUnripeCropsAndKeepsTheFarmOverARestart) {
    // Taken before the login below, since this one would push that connection out.
    const int before = wheatAtLogin("ann");
    auto player = logIn("ann");
    player->send(MessageId::HarvestLand, kFirstPlot);
    player->send(MessageId::HarvestLand, kFirstPlot);  // empty by now
    player->send(MessageId::SowLand, kFirstPlot, kWheat);
    player->send(MessageId::HarvestLand, kFirstPlot);  // still growing
    ASSERT_TRUE(answers(*player));
    // The first harvest brings 2 and the sowing costs 1. The second harvest and the third must
    // bring nothing.
    EXPECT_EQ(wheatAtLogin("ann"), before + 1);

    // A day is enough for the crop sown above to ripen; the sowing itself has to survive the
    // restart.
    now += 86400;
    restart();
    player = logIn("ann");
    player->send(MessageId::HarvestLand, kFirstPlot);
    ASSERT_TRUE(answers(*player));
    // The 1 from before and the 2 of the new harvest. Bob, who has harvested nothing, still has
    // the stock of a new farm.
    EXPECT_EQ(wheatAtLogin("ann"), before + 3);
    EXPECT_EQ(wheatAtLogin("bob"), before);
}

TEST_F(LocalServerTest, ARefusedMoveLeavesTheMapAsItWas) {
    const auto player = logIn("ann");
    // Kept as a string for a byte-by-byte comparison, which also catches an object that was moved,
    // added or put in another order.
    const std::string before(player->received[MessageId::MapObjects].bytes());
    player->send(MessageId::MoveBuilding, kFirstPlot, Byte{60}, Byte{0}, Byte{1});
    player->send(MessageId::BuyBuilding, Short{3}, 30009, Byte{22}, Byte{7}, Byte{1});  // far above level 1
    // A refused move or purchase is no breach of the rules, so the connection must still answer.
    ASSERT_TRUE(answers(*player));
    EXPECT_EQ(logIn("ann")->received[MessageId::MapObjects].bytes(), before);
}

TEST_F(LocalServerTest, DropsOnlyThePeerThatBreaksTheRules) {
    const auto bystander = logIn("ann");
    // The server does not get as far as FarmComplete, so logIn() returns null.
    EXPECT_FALSE(logIn("bob", "x")) << "a wrong token";

    Peer early(options.listen, kGamePort);
    EXPECT_FALSE(answers(early)) << "a request before the login";

    auto player = logIn("bob");
    // The marker and a length of -1. No valid frame can follow, so the connection has to be
    // closed.
    player->write("\x2F\xFF\xFF\xFF\xFF");
    EXPECT_FALSE(answers(*player)) << "an impossible length";

    player = logIn("bob");
    // The plot is given but not the crop, so the body ends before the server has read all it
    // needs.
    player->send(MessageId::SowLand, kFirstPlot);
    EXPECT_FALSE(answers(*player)) << "a missing field";

    // Four connections have been dropped by now, and the one opened first must not have noticed.
    EXPECT_TRUE(answers(*bystander));
}

TEST_F(LocalServerTest, TheProgramKeepsEveryHandledActionThroughKillNine) {
    // Frees the address and the home, which the program is about to use.
    server.reset();
    pid_t program = launchProgram();
    const int before = wheatAtLogin("ann");
    auto player = logIn("ann");
    ASSERT_TRUE(player);
    player->send(MessageId::HarvestLand, kFirstPlot);
    // The reply is the promise under test: a harvest handled before it must already be on disk, as
    // SIGKILL leaves no time to save anything.
    ASSERT_TRUE(answers(*player));
    stop(program, SIGKILL);
    player.reset();

    program = launchProgram();
    EXPECT_EQ(wheatAtLogin("ann"), before + 2);
    // A polite stop must end in a normal exit with status 0, not in death by the signal.
    const int status = stop(program, SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(LocalServerTest, ReadsFramesSplitAnywhereAndManyInOneWrite) {
    const int before = wheatAtLogin("ann");
    auto player = logIn("ann");
    const BufferIO harvest(MessageId::HarvestLand, kFirstPlot);
    // One byte at a time, so the server has to gather the frame from many reads.
    for (const char byte : harvest.bytes()) {
        player->write({&byte, 1});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two frames in one write: the harvest of the next plot and the heart beat that confirms it.
    // With 2 from each plot the stock grows by 4.
    player->write(std::string(BufferIO(MessageId::HarvestLand, kFirstPlot + 1).bytes()) +
                  std::string(BufferIO(MessageId::Heartbeat).bytes()));
    ASSERT_TRUE(player->await(MessageId::Heartbeat));
    EXPECT_EQ(wheatAtLogin("ann"), before + 4);
}

TEST_F(LocalServerTest, APaymentCreditsItsDiamondsToThePayerAlone) {
    auto player = logIn("ann");
    // Credits a payment and returns the balance that the server then sends on its own, or -1 when
    // none comes.
    const auto diamondsAfter = [&](const server::Payment& payment) {
        server->creditPayment(payment);
        return player->await(MessageId::Diamonds) ? player->received[MessageId::Diamonds].readInt() : -1;
    };
    const int first = diamondsAfter({"ann", 6, "Handful of diamonds", "s0"});
    // An unknown product adds nothing, yet the balance is still sent, so the wait in the lambda
    // ends.
    EXPECT_EQ(diamondsAfter({"ann", 7, "no such product", "s0"}), first);
    EXPECT_EQ(diamondsAfter({"ann", 18, "Pile of diamonds", "s0"}), first + 80);

    // Cleared by hand, because the check below looks for a message that must not come, and no
    // await() for this id does it.
    player->received.erase(MessageId::Diamonds);
    server->creditPayment({"nobody", 6, "Handful of diamonds", "s0"});
    ASSERT_TRUE(answers(*player));
    EXPECT_FALSE(player->received.contains(MessageId::Diamonds));
}

TEST_F(LocalServerTest, ASecondLoginTakesThePlaceOfTheFirstAndAnOldTokenIsRefused) {
    auto first = logIn("ann");
    ASSERT_TRUE(first);

    // Signs in by hand and keeps the token, since logIn() would use it up at once.
    Peer loginHost(options.listen, kLoginPort);
    loginHost.send(MessageId::Account, "ann", "id", "1.0");
    ASSERT_TRUE(loginHost.await(MessageId::Account));
    Buffer& reply = loginHost.received[MessageId::Account];
    reply.readUTF();
    const std::string host = reply.readUTF();
    const int playerId = reply.readInt();
    const std::string token = reply.readUTF();
    loginHost.send(MessageId::Account, "ann", "id", "1.0");
    ASSERT_TRUE(loginHost.await(MessageId::Account)) << "a sign-in again makes a new token";

    Peer stale(host, kGamePort);
    // Everything is right but the age of the token: the second sign-in has replaced it.
    stale.send(MessageId::Login, "ann", playerId, token);
    EXPECT_FALSE(stale.await(MessageId::FarmComplete));

    // Ann's first connection is still open at this point, so the login has to push it out.
    const auto second = logIn("ann");
    ASSERT_TRUE(second);
    EXPECT_FALSE(answers(*first)) << "the first connection is closed";
    EXPECT_TRUE(answers(*second));
}

TEST_F(LocalServerTest, ShowsTheShowcaseAndEveryNeighbour) {
    // Options are read when the server starts, hence the restart after the change.
    options.farm = server::FarmKind::Showcase;
    restart();
    const auto player = logIn("ann");
    ASSERT_TRUE(player);
    for (int neighbour = 1; neighbour <= 6; ++neighbour) {
        player->send(MessageId::EnterFarm, neighbour);
        // FarmComplete closes a visit as it closes a login, so the owner's record has arrived by
        // then.
        ASSERT_TRUE(player->await(MessageId::FarmComplete));
        Buffer& owner = player->received[MessageId::EnterFarm];
        EXPECT_NE(owner.readUTF(), "");
        owner.readUTF();
        // Two texts and twelve ints stand before the owner's id, which must be that of the
        // neighbour asked for.
        owner.skipInts(12);
        EXPECT_EQ(owner.readInt(), neighbour);
    }
}

namespace {

// One garden bed, in the order of the wire. A state of -1 is a locked bed, 0 an empty one, and
// otherwise it is the flower's item, such as 3001.
struct Bed {
    int state = 0, time = 0, bee = 0, weight = 0, cup = 0;
};

// Takes the buffer by value, so the stored message keeps its position and can be read again.
std::map<int, Bed> bedsOf(Buffer beds) {
    std::map<int, Bed> shown;
    beds.readEntries(beds.readInt(), [&] {
        Bed& bed = shown[beds.readInt()];
        bed.state = beds.readInt();
        bed.time = beds.readInt();
        bed.bee = beds.readInt();
        bed.weight = beds.readInt();
        bed.cup = beds.readInt();
    });
    return shown;
}

std::map<int, int> flowersOf(Buffer store) {
    // One int that is not needed stands before the count of the entries.
    store.readInt();
    std::map<int, int> flowers;
    store.readEntries(store.readInt(), [&] {
        const int item = store.readInt();
        flowers[item] = store.readShort();
    });
    return flowers;
}

}  // namespace

TEST_F(LocalServerTest, TheFlowerTreeGrowsFlowersIntoTheStore) {
    const auto newcomer = logIn("bob");
    newcomer->send(MessageId::EnterGarden, "bob");
    // The refused request has no reply, so the barrier is what makes the missing message certain.
    ASSERT_TRUE(answers(*newcomer));
    EXPECT_FALSE(newcomer->received.contains(MessageId::GardenPlots)) << "the gate is not built yet";

    options.farm = server::FarmKind::Showcase;
    restart();
    const auto player = logIn("ann");
    ASSERT_TRUE(player);
    const auto enter = [&] {
        player->send(MessageId::EnterGarden, "ann");
        // The buildings come last, so the flower store is in once they are.
        EXPECT_TRUE(player->await(MessageId::GardenBuildings));
        return flowersOf(player->received[MessageId::FlowerStore]);
    };
    const std::map<int, int> before = enter();
    player->send(MessageId::CollectGardenProduct, 31014);      // the daisy that waits
    player->send(MessageId::CollectGardenProduct, 31014);      // the tulip is not grown yet
    player->send(MessageId::QueueGardenProduct, 31014, 3001);  // both slots are busy
    // Finishes the tulip that the second collection could not take.
    player->send(MessageId::SpeedUp, 31014, Byte{7});
    ASSERT_TRUE(player->await(MessageId::SpeedUp));
    player->send(MessageId::CollectGardenProduct, 31014);
    player->send(MessageId::QueueGardenProduct, 31014, 3001);
    player->send(MessageId::QueueGardenProduct, 31014, 3006);  // above the level

    // Each flower has grown by one: the daisy by the first collection, the tulip by the one after
    // the speed-up.
    std::map<int, int> after = enter();
    EXPECT_EQ(after[3001], before.at(3001) + 1);
    EXPECT_EQ(after[3002], before.at(3002) + 1);
    Buffer& trees = player->received[MessageId::GardenBuildings];
    ASSERT_EQ(trees.readInt(), 1);
    EXPECT_EQ(trees.readInt(), 31014);
    // The number of slots. Both are taken again below: the sunflower 3003 that was growing and the
    // daisy queued last, while 3006 was refused.
    EXPECT_EQ(trees.readInt(), 2);
    EXPECT_GT(trees.readInt(), now) << "the sunflower grows";
    std::vector<int> queue(trees.readInt());
    for (int& item : queue) item = trees.readInt();
    EXPECT_EQ(queue, (std::vector{3003, 3001}));
}

TEST_F(LocalServerTest, PlaysTheGardenByItsRulesAndKeepsIt) {
    options.farm = server::FarmKind::Showcase;
    restart();
    auto player = logIn("ann");
    ASSERT_TRUE(player);
    const auto enter = [&] {
        player->send(MessageId::EnterGarden, "ann");
        EXPECT_TRUE(player->await(MessageId::GardenBuildings));
        // Waiting for the buildings is enough for these three only if the server sends them
        // earlier, and the rest of the test relies on that.
        for (const MessageId id : {MessageId::FlowerStore, MessageId::GardenPlots, MessageId::Bees}) {
            EXPECT_TRUE(player->received.contains(id)) << static_cast<int>(id) << " comes before the trees";
        }
        return bedsOf(player->received[MessageId::GardenPlots]);
    };
    std::map<int, Bed> beds = enter();
    ASSERT_EQ(beds.size(), 12u);
    const int caught = beds[2].bee;
    ASSERT_GT(caught, 0) << "a bee waits on the tulips";
    EXPECT_EQ(beds[6].state, -1);

    player->send(MessageId::HarvestGardenPlot, 2);
    player->send(MessageId::HarvestGardenPlot, 2);  // caught already
    player->send(MessageId::ExpandGarden, 7);       // not the next bed
    player->send(MessageId::ExpandGarden, 6);
    // Works only because bed 6 was opened just before. The server draws the bee and names it in
    // its reply.
    player->send(MessageId::SowGardenPlot, 3001, 6);
    ASSERT_TRUE(player->await(MessageId::SowGardenPlot));
    Buffer& sown = player->received[MessageId::SowGardenPlot];
    EXPECT_EQ(sown.readInt(), 6);
    const int bee = sown.readInt();
    EXPECT_GE(bee, 4001);
    EXPECT_LE(bee, 4030);
    player->send(MessageId::SowGardenPlot, 3001, 7);  // still locked
    player->send(MessageId::ClaimBeeCup, 4011, 1);
    // A claim that pays is answered with the new balance, kept here as the base for the last
    // check.
    ASSERT_TRUE(player->await(MessageId::Diamonds));
    const int diamonds = player->received[MessageId::Diamonds].readInt();
    player->send(MessageId::ClaimBeeCup, 4011, 1);  // taken already
    player->send(MessageId::ClaimBeeCup, 4011, 2);  // never won
    ASSERT_TRUE(answers(*player));

    // From here on the state comes from the home directory, not from the server's memory.
    restart();
    player = logIn("ann");
    beds = enter();
    EXPECT_EQ(beds[2].state, 0);
    // After a harvest the bed rests for 1800 seconds. The clock has not moved, so the value can be
    // compared exactly.
    EXPECT_EQ(beds[2].time, now + 1800);
    EXPECT_EQ(beds[6].state, 3001);
    EXPECT_EQ(beds[6].bee, bee);
    EXPECT_EQ(beds[7].state, -1);
    Buffer& bees = player->received[MessageId::Bees];
    std::map<int, std::string> cups;
    bees.readEntries(bees.readInt(), [&] {
        const int id = bees.readInt();
        bees.readInt();
        cups[id] = bees.readUTF();
    });
    // Three flags for the cups won, then three for those taken: cups 0 and 1 are won, cup 2 is
    // not, and only cup 1 has been taken.
    EXPECT_EQ(cups[4011], "1,1,0,0,1,0");
    EXPECT_TRUE(cups.contains(caught));
    player->send(MessageId::ClaimBeeCup, 4011, 0);
    ASSERT_TRUE(player->await(MessageId::Diamonds));
    // Cup 0 pays one diamond. A balance of exactly one more also shows that the two refused claims
    // paid nothing.
    EXPECT_EQ(player->received[MessageId::Diamonds].readInt(), diamonds + 1);
}

namespace {

// One record of message 300000, up to the fields that the tests look at.
struct EventRecord {
    int type = 0, rate = 0, endTime = 0, target = 0, count = 0, claimed = 0, ownCount = 0;
    std::string rewards;

    // Reads the fields in the order of the wire and leaves the buffer behind them, so a second
    // call on the same buffer reads the second record.
    static EventRecord read(Buffer& in) {
        EventRecord record;
        in.skipInts(2);
        record.endTime = in.readInt();
        record.type = in.readInt();
        record.rate = in.readInt();
        in.readUTF();
        in.readUTF();
        record.target = in.readInt();
        record.rewards = in.readUTF();
        record.count = in.readInt();
        in.skipInts(1);
        in.readUTF();
        in.readUTF();
        record.claimed = in.readInt();
        record.ownCount = in.readInt();
        return record;
    }
};

}  // namespace

// Five days of handing in, then a weekend of double-paying guests that shows the results and pays the share once.
TEST_F(LocalServerTest, TheHandInEndsInAWeekendThatPaysTheShareOnce) {
    options.farm = server::FarmKind::Showcase;
    restart();
    auto player = logIn("ann");
    ASSERT_TRUE(player);
    Buffer week = player->received[MessageId::Events];
    const EventRecord handIn = EventRecord::read(week);
    EXPECT_EQ(handIn.type, 0);
    // While goods are handed in the message has one record. The second joins it at the weekend.
    EXPECT_FALSE(week.bytesAvailable());
    player->send(MessageId::EventHandIn, kWheat, 10);
    player->send(MessageId::ClaimEventReward);  // too early
    ASSERT_TRUE(answers(*player));

    // The event is over at its end time itself, not a second later.
    now = handIn.endTime;
    // Whoever is on line when the hand-in ends is told so, with the event's id and what they gave.
    ASSERT_TRUE(player->await(MessageId::EventOver));
    Buffer over = player->received[MessageId::EventOver];
    EXPECT_EQ(over.readInt(), 1);
    // The second int is what this player gave, the 10 wheat from above.
    EXPECT_EQ(over.readInt(), 10);
    // The counter is also the expected claimed flag: 0 at the first login, 1 at the second, after
    // the claim at the end of the first pass.
    for (int login = 0; login < 2; ++login) {
        player = logIn("ann");
        ASSERT_TRUE(player);
        Buffer weekend = player->received[MessageId::Events];
        const EventRecord guests = EventRecord::read(weekend);
        EXPECT_EQ(guests.type, 100);
        EXPECT_EQ(guests.rate, 20);
        EXPECT_GT(guests.endTime, now);
        // Continues in the same buffer behind the guests' record.
        const EventRecord results = EventRecord::read(weekend);
        EXPECT_EQ(results.type, 0);
        EXPECT_EQ(results.ownCount, 10);
        EXPECT_GE(results.count, results.target);
        EXPECT_NE(results.rewards, "");
        EXPECT_EQ(results.claimed, login);
        EXPECT_FALSE(player->received.contains(MessageId::EventOver));  // told once, already
        player->send(MessageId::ClaimEventReward);
        ASSERT_TRUE(answers(*player));
    }
}

// The counted event takes turns by week: goods handed in, then orders delivered, then balloons sent off.
TEST_F(LocalServerTest, AnOrderWeekCountsDeliveredOrdersAndNoGoodsHandedIn) {
    options.farm = server::FarmKind::Showcase;
    restart();
    const auto eventAtLogin = [&] {
        Buffer events = logIn("ann")->received[MessageId::Events];
        return EventRecord::read(events);
    };
    const EventRecord first = eventAtLogin();
    EXPECT_EQ(first.type, 0);

    // The hand-in lasts five days, so its end minus five days is the start of the week. Seven days
    // and a minute later the next week has just begun.
    now = first.endTime - 5 * 86400 + 7 * 86400 + 60;
    auto player = logIn("ann");
    ASSERT_TRUE(player);
    Buffer events = player->received[MessageId::Events];
    const EventRecord orders = EventRecord::read(events);
    EXPECT_EQ(orders.type, 1);
    // The count begins at 0 for the new event, and the 10 wheat below must not raise it. Only the
    // one delivered order does.
    EXPECT_EQ(orders.ownCount, 0);
    EXPECT_GT(orders.target, 0);
    player->send(MessageId::EventHandIn, kWheat, 10);
    player->send(MessageId::DeliverOrder, 0);  // the first order asks for what the barn holds
    ASSERT_TRUE(answers(*player));
    EXPECT_EQ(eventAtLogin().ownCount, 1);

    now = now + 7 * 86400;
    EXPECT_EQ(eventAtLogin().type, 2);
}

TEST_F(LocalServerTest, AMissedDayIsMadeUpOnceAndTodayOrLaterNever) {
    const auto calendarAtLogin = [&] {
        Buffer calendar = logIn("ann")->received[MessageId::SignCalendar];
        calendar.readInt();
        const int badges = calendar.readInt();
        return std::pair{badges, calendar.readUTF()};
    };
    const auto [badges, days] = calendarAtLogin();
    // The first three days of the month are unsigned, so there are missed days to make up.
    ASSERT_EQ(days.substr(0, 6), "0,0,0,");

    auto player = logIn("ann");
    const auto makeUp = [&](int day) {
        // Without this an earlier success would still be in the map and hide a refusal. The result
        // is the badge count of the reply, or -1 when none came.
        player->received.erase(MessageId::SignMakeUp);
        player->send(MessageId::SignMakeUp, 1, day);
        EXPECT_TRUE(answers(*player)) << "day " << day;
        return player->received.contains(MessageId::SignMakeUp) ? player->received[MessageId::SignMakeUp].readInt()
                                                                : -1;
    };
    EXPECT_EQ(makeUp(2), badges + 1);
    // Refused because day 2 is already made up, 0 and -1 are no days, 15 is today by the test's
    // clock, 16 lies ahead, and 99 is in no month.
    for (int refused : {2, 0, -1, 15, 16, 99}) EXPECT_EQ(makeUp(refused), -1) << "day " << refused;
    EXPECT_EQ(makeUp(14), badges + 2);

    player.reset();
    const auto [badgesAfter, daysAfter] = calendarAtLogin();
    EXPECT_EQ(badgesAfter, badges + 2);
    // Each day takes two characters, so day d stands at 2 * (d - 1). Day 2 is the 1 at position 2,
    // and day 14 is at 26, followed by days 15 and 16, still 0.
    EXPECT_EQ(daysAfter.substr(0, 6), "0,1,0,");
    EXPECT_EQ(daysAfter.substr(26, 6), "1,0,0,") << daysAfter;
}

namespace {

// What a login tells of a player's own coins and stock.
struct Holdings {
    int coins = 0;
    std::map<int, int> stock;
};

Holdings holdingsOf(Peer& player) {
    Holdings held;
    // Buffers are copied before they are read, so the caller can take the holdings of one login
    // more than once.
    Buffer record = player.received[MessageId::Login];
    record.readUTF();
    record.readUTF();
    record.skipInts(2);
    held.coins = record.readInt();
    // Both stores share one layout, a count and then pairs of an int and a short, and go into one
    // map.
    for (const MessageId store : {MessageId::Barn, MessageId::Warehouse}) {
        Buffer contents = player.received[store];
        contents.readEntries(contents.readInt(), [&] {
            const int item = contents.readInt();
            held.stock[item] = contents.readShort();
        });
    }
    return held;
}

// The wish of one box of the balloon's task.
std::pair<int, int> balloonBox(Buffer task, int index) {
    // Three items, three counts, then the boxes for each item. With five boxes an item, box 3
    // belongs to group 3 / 5 = 0 and so to the first item.
    std::array<int, 3> items{}, counts{};
    for (int& item : items) item = task.readInt();
    for (int& count : counts) count = task.readInt();
    const int perGroup = task.readInt();
    const auto group = static_cast<size_t>(index / perGroup);
    return {items.at(group), counts.at(group)};
}

}  // namespace

TEST_F(LocalServerTest, TwoPlayersTradeAtAMarketAndAtABalloonAndALoginShowsBothTheSame) {
    constexpr int kCroissant = 1024, kCount = 3, kPrice = 102, kCounter = 2, kBox = 3;
    options.farm = server::FarmKind::Showcase;
    options.seed = 1;
    restart();
    auto ann = logIn("ann");
    auto ben = logIn("ben");
    ASSERT_TRUE(ann && ben);
    const Holdings annBefore = holdingsOf(*ann), benBefore = holdingsOf(*ben);
    // Ids are given in the order of the first logins, so ann has to come before ben.
    const int annId = 1001, benId = 1002;
    const auto [boxItem, boxCount] = balloonBox(ben->received[MessageId::BalloonTask], kBox);
    // Ann fills the box from her own stores later, so the test makes sense only if she holds
    // enough.
    ASSERT_GE(annBefore.stock.at(boxItem), boxCount);

    ann->send(MessageId::EnterFarm, annId);  // she looks at her own market
    ASSERT_TRUE(ann->await(MessageId::FarmComplete));
    // The price is for the whole lot: ben pays 102 once for the three, as the coins at the end
    // show.
    ann->send(MessageId::PutOnSale, Byte{kCounter}, kCroissant, kCount, kPrice);
    ASSERT_TRUE(ann->await(MessageId::PutOnSale));
    ben->send(MessageId::EnterFarm, annId);
    ASSERT_TRUE(ben->await(MessageId::FarmComplete));
    ben->send(MessageId::BuyGoods, annId, kCounter);
    ASSERT_TRUE(ben->await(MessageId::BuyGoods));
    EXPECT_EQ(ben->received[MessageId::BuyGoods].readByte(), 0);
    ben->send(MessageId::BuyGoods, annId, kCounter);
    ASSERT_TRUE(ben->await(MessageId::BuyGoods));
    // The byte is the outcome: 0 for a purchase, 2 for goods that are gone.
    EXPECT_EQ(ben->received[MessageId::BuyGoods].readByte(), 2) << "sold already";

    bool soldToBen = false;
    // Market lists without the sale may arrive first, so up to three are read until one names ben
    // as the buyer at this counter.
    for (int list = 0; list < 3 && !soldToBen && ann->await(MessageId::Market); ++list) {
        Buffer counters = ann->received[MessageId::Market];
        counters.readEntries(counters.readInt(), [&] {
            const int counter = counters.readInt();
            counters.skipInts(5);
            const int buyer = counters.readInt();
            soldToBen |= counter == kCounter && buyer == benId;
            counters.readUTF();
            counters.readInt();
            counters.readUTF();
        });
    }
    EXPECT_TRUE(soldToBen) << "the seller sees the sale at once";
    ann->send(MessageId::CollectSale, Byte{kCounter});
    ann->send(MessageId::CollectSale, Byte{kCounter});  // once only
    ASSERT_TRUE(answers(*ann));

    ben->send(MessageId::EnterFarm, benId);
    ASSERT_TRUE(ben->await(MessageId::FarmComplete));
    ben->send(MessageId::SeekHelp, Byte{1}, kBox);
    ASSERT_TRUE(ben->await(MessageId::SeekHelp));
    // Help is given on the spot: ann has to be on ben's farm, which is also why she gets the news
    // herself.
    ann->send(MessageId::EnterFarm, benId);
    ASSERT_TRUE(ann->await(MessageId::FarmComplete));
    ann->send(MessageId::GiveHelp, Byte{1}, kBox, benId, boxItem, boxCount);
    ASSERT_TRUE(ben->await(MessageId::GiveHelp)) << "the owner sees the help at once";
    Buffer help = ben->received[MessageId::GiveHelp];
    help.skipInts(1);
    // The outcome of the fill, 1 when it was taken. The box and the helper's id follow the byte.
    EXPECT_EQ(help.readInt(), 1);
    help.readByte();
    EXPECT_EQ(help.readInt(), kBox);
    EXPECT_EQ(help.readInt(), annId);
    ASSERT_TRUE(ann->await(MessageId::GiveHelp)) << "so does the helper, who looks at the farm";
    ann->send(MessageId::GiveHelp, Byte{1}, kBox, benId, boxItem, boxCount);
    ASSERT_TRUE(ann->await(MessageId::GiveHelp));
    Buffer second = ann->received[MessageId::GiveHelp];
    second.skipInts(1);
    EXPECT_EQ(second.readInt(), 0) << "a box is filled once";

    // Both connections go first, so the comparison below rests on what the server tells at a new
    // login.
    ann.reset();
    ben.reset();
    ann = logIn("ann");
    ben = logIn("ben");
    const Holdings annAfter = holdingsOf(*ann), benAfter = holdingsOf(*ben);
    EXPECT_EQ(benAfter.coins, benBefore.coins - kPrice);
    EXPECT_EQ(benAfter.stock.at(kCroissant), benBefore.stock.at(kCroissant) + kCount);
    EXPECT_GT(annAfter.coins, annBefore.coins + kPrice) << "the sale and the box both paid";
    EXPECT_EQ(annAfter.stock.at(kCroissant), annBefore.stock.at(kCroissant) - kCount);
    const auto left = annAfter.stock.find(boxItem);
    // An item used up may be missing from the list, which counts as 0. Although the help was sent
    // twice, only one filling may be gone.
    EXPECT_EQ(left == annAfter.stock.end() ? 0 : left->second, annBefore.stock.at(boxItem) - boxCount);
    // Comparing the whole map catches any item that changed without cause, not only the two that
    // were traded.
    std::map<int, int> benExpected = benBefore.stock;
    benExpected[kCroissant] += kCount;
    EXPECT_EQ(benAfter.stock, benExpected) << "the helper's goods went into the balloon, not into the owner's stores";
}
