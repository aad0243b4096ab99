// Every request that the server handles, fed bodies that a faulty or hostile client might send, on a new farm and a
// showcase farm. No body may crash the server, leave a farm that cannot be saved, or spoil another player's farm.

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "server/core/Context.h"
#include "server/core/Requests.h"
#include "server/farm/Seeds.h"
#include "server/farm/Visits.h"

namespace server {
namespace {

std::string intBytes(int value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

std::vector<std::string> hostileBodies() {
    std::vector<std::string> bodies = {"", "\x01", std::string(2043, '\xFF'), std::string(2043, '\x7F'),
                                       std::string(2043, '\x01')};
    std::mt19937 noise(11);
    for (int i = 0; i < 2; ++i) {
        std::string bytes(std::uniform_int_distribution(0, 600)(noise), '\0');
        for (char& byte : bytes) byte = static_cast<char>(noise());
        bodies.push_back(bytes);
        // Small ids, kinds and counts come first in most requests.
        for (const int lead : {0, 1, 2, 3, 89, -1}) bodies.push_back(intBytes(lead) + bytes.substr(0, 40));
        for (const char kind : {'\0', '\1', '\2'}) bodies.push_back(std::string(1, kind) + intBytes(2) + bytes);
    }
    return bodies;
}

class RequestFuzzTest : public testing::Test {
protected:
    void SetUp() override {
        const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        std::optional<Tables> tables = Tables::load(content);
        if (!tables) GTEST_SKIP() << "no content in this build";
        std::filesystem::create_directories(home);
        std::string error;
        std::optional<Database> database = Database::open(home / "farms.sqlite", error);
        ASSERT_TRUE(database) << error;
        world = std::make_unique<World>(std::move(*tables), allFeatures(), std::move(*database), "127.0.0.1");
        ASSERT_TRUE(world->load());
        ASSERT_TRUE(world->transaction(kNow, [this] { seedNeighbours(*world); }));
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(home);
    }

    int seed(const std::string& account, FarmKind kind) {
        int id = 0;
        world->transaction(kNow, [&] { id = seedPlayer(*world, account, {.farm = kind}).id; });
        // Online, so that every answer is built; each must fit its frame.
        world->seats[id] = {[this](const Message& message) {
                                if (message.wasAppendRefused()) cutAnswers.insert(static_cast<int>(message.id()));
                            },
                            id};
        return id;
    }
    std::vector<MessageId> handledIds() const {
        std::vector<MessageId> ids = {MessageId::SpeedUp, MessageId::BuyMissingGoods};
        for (const auto& [id, handler] : world->registry.handlers) ids.push_back(id);
        for (const auto& [key, handler] : world->registry.kindHandlers) ids.push_back(key.first);
        return ids;
    }
    // The farm's own record; the features' records are made on first use, by a look as well.
    std::string saved(int farmId) {
        std::string record;
        world->transaction(kNow, [&] { record = world->farm(farmId)->encode().at("farm"); });
        return record;
    }

    static constexpr int kNow = 1'800'000'000;
    std::filesystem::path home = std::filesystem::temp_directory_path() / ("glenfold-fuzz-" + std::to_string(getpid()));
    std::unique_ptr<World> world;
    std::set<int> cutAnswers;
};

}  // namespace

TEST_F(RequestFuzzTest, NoBodyBreaksTheServerOrReachesAnotherFarm) {
    const int bystander = seed("bystander", FarmKind::New);
    const std::string bystanderBefore = saved(bystander);
    const std::vector<std::string> bodies = hostileBodies();
    for (const int player : {seed("ann", FarmKind::New), seed("bob", FarmKind::Showcase)}) {
        world->transaction(kNow, [&] {
            Context c(*world, *world->farm(player));
            pushLogin(c);
        });
        for (const MessageId id : handledIds()) {
            for (const std::string& body : bodies) {
                Buffer in(body);
                const bool sound = world->transaction(kNow, [&] {
                    Context c(*world, *world->farm(player));
                    handleRequest(c, id, in);
                });
                ASSERT_TRUE(sound) << "request " << static_cast<int>(id);
            }
        }
    }
    EXPECT_EQ(saved(bystander), bystanderBefore);
    EXPECT_TRUE(cutAnswers.empty()) << "an answer did not fit its frame: " << *cutAnswers.begin();
}

}  // namespace server
