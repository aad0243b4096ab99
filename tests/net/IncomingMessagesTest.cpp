// Every incoming message, fed bodies that a faulty or hostile server might send: cut short, full of large counts, or
// noise. None may crash, hang or allocate by a count alone.

#include <gtest/gtest.h>

#include <random>

#include "FarmSceneTest.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "net/GameExecuter.h"

namespace {

// The ids that the game reads, as the protocol lists them.
constexpr int kIncomingIds[] = {
    9,      1000,   1001,   1002,     1003,   1004,   1015,   1016,   1017,   7990,   7999,   90009,  101004,
    101012, 101014, 103005, 16000000, 2001,   2002,   3001,   3002,   3005,   3006,   3030,   3101,   3102,
    3103,   3104,   3105,   3107,     4011,   4012,   5301,   6001,   6002,   6003,   6005,   6006,   7000,
    7001,   7003,   8888,   8889,     9000,   300011, 5000,   5001,   5002,   5004,   5005,   5100,   5101,
    5103,   5104,   5200,   8001,     8002,   8003,   8004,   8005,   8007,   8009,   8010,   1006,   1008,
    1010,   1014,   3108,   5401,     5402,   5403,   5406,   5407,   5408,   5501,   5502,   7002,   7004,
    8008,   8051,   8052,   8053,     8100,   103003, 103004, 103006, 103007, 103008, 103009, 103010, 103012,
    103013, 103015, 103016, 103018,   103019, 103020, 133001, 300000, 300023,
};

std::string idBytes(int id) { return std::string(reinterpret_cast<const char*>(&id), 4); }

// After the id: nothing, a few bytes, the largest body of one byte over and over, and noise, alone or after a small
// count or a marker such as -1.
std::vector<std::string> hostileFields() {
    std::vector<std::string> fields = {"",
                                       "\x01",
                                       "\xFF\xFF",
                                       std::string(2043, '\xFF'),
                                       std::string(2043, '\x7F'),
                                       std::string(2043, '\x01'),
                                       std::string(2043, '\x80')};
    std::mt19937 noise(7);
    for (int i = 0; i < 4; ++i) {
        std::string bytes(std::uniform_int_distribution(0, 2043)(noise), '\0');
        for (char& byte : bytes) byte = static_cast<char>(noise());
        fields.push_back(bytes);
        for (const int lead : {1, 3, -1, -2}) fields.push_back(idBytes(lead) + bytes.substr(0, 300));
        fields.push_back(std::string(1, '\x02') + bytes.substr(0, 300));
    }
    return fields;
}

}  // namespace

class IncomingMessagesTest : public StageTest {
protected:
    static void feedEveryHandler() {
        const std::vector<std::string> fields = hostileFields();
        for (const int id : kIncomingIds) {
            for (const std::string& rest : fields) {
                Buffer body(idBytes(id) + rest);
                GameExecuter::getInstance()->execute(body);
            }
            frames(2);  // panels open a frame after they are asked for
        }
    }
};

TEST_F(IncomingMessagesTest, NoBodyBreaksAHandlerBeforeTheFarmIsBuilt) { feedEveryHandler(); }

TEST_F(IncomingMessagesTest, NoBodyBreaksAHandlerOnTheFarm) {
    if (!FarmSceneTest::openFarm()) GTEST_SKIP() << "no content in this build";
    ASSERT_TRUE(LayerManager::buildings() && LayerManager::hud());
    feedEveryHandler();
}
