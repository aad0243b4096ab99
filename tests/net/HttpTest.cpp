// The rankings' chain of pages and the notice pictures, against a web that the test answers.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "StageTest.h"
#include "data/PlayerDataManager.h"
#include "net/HttpRequestManager.h"
#include "net/HttpSprite.h"

namespace {

// Replaces the web and the picture decoder with fakes, so that a test decides when and how each
// request is answered. A get() only records the address and parks its callback; answer() later
// runs the oldest callback, inside which the game may already issue its next request. The fixture
// installs both fakes in the shared device, gives the player known values that reappear in the
// requests, and points the writable folder at a directory of its own, which it deletes afterwards.
class FakeWeb : public engine::HttpTransport {
public:
    void get(const HttpRequest& request, std::function<void(const HttpResponse&)> done) override {
        asked.push_back(request.url);
        waiting.push_back(std::move(done));
    }
    void poll() override {}

    // Answers the oldest request.
    void answer(std::string body, bool succeeded = true) {
        // The callback leaves the queue before it runs, because a ranking page's callback asks for
        // the next page and so calls get() on this same queue. A request must be waiting: front()
        // on an empty deque is undefined.
        auto done = std::move(waiting.front());
        waiting.pop_front();
        done({.succeeded = succeeded, .status = succeeded ? 200 : 500, .body = std::move(body)});
    }

    std::vector<std::string> asked;
    std::deque<std::function<void(const HttpResponse&)>> waiting;
};

// Takes any bytes that start with "PNG" for a picture.
class FakePictures : public engine::PictureDecoder {
public:
    std::optional<engine::Image> decode(std::string_view bytes) override {
        if (!bytes.starts_with("PNG")) return std::nullopt;
        return engine::Image{1, 1, {0, 0, 0, 255}};
    }
};

class HttpTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        std::filesystem::create_directories(home);
        // The second folder is where fetched pictures are stored, so the tests look for a.png and
        // b.png under home.
        files::setFolders(GLENFOLD_CONTENT_DIR, home.string() + "/");
        engine::device().http = web;
        engine::device().pictures = std::make_shared<FakePictures>();
        player->playerId = 42;
        player->playerName = "Ann";
        player->level = 7;
        // Only the part before the first dot reaches the ranking request, as server=valley.
        PlayerDataManager::serverName = "valley.example";
    }
    void TearDown() override {
        engine::device().http.reset();
        engine::device().pictures.reset();
        std::filesystem::remove_all(home);
        StageTest::TearDown();
    }

    std::string lastAsked() const { return web->asked.empty() ? "" : web->asked.back(); }

    // The process id keeps test programs that run at the same time out of each other's folder,
    // which TearDown removes whole.
    std::filesystem::path home = std::filesystem::path(testing::TempDir()) / ("http-" + std::to_string(getpid()));
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    PlayerDataManager* player = PlayerDataManager::getInstance();
};

}  // namespace

TEST_F(HttpTest, RankingsAreAskedForOneAfterAnother) {
    HttpRequestManager::getInstance()->requestRankingResource();
    ASSERT_EQ(web->asked.size(), 1u);
    EXPECT_TRUE(lastAsked().find("/gm/gameRank.jsp?pid=42&sqlk=1&server=valley&") != std::string::npos) << lastAsked();

    // An own index of -1 means unranked: the own line still comes first, with place 99999 and with
    // name and level taken from the local player, since this reply has neither. With the two top
    // entries that makes three lines.
    web->answer(R"({"pkey": "1", "self": {"id": "42", "index": "-1"},
                    "top": [{"id": "5", "index": "1", "level": "30", "playerName": "Bo", "point": "900"},
                            {"id": "6", "index": "2", "level": "28", "playerName": "Cy", "point": "800"}]})");
    const auto& first = player->worldRankings[0];
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].place, 99999);
    EXPECT_EQ(first[0].name, "Ann");
    EXPECT_EQ(first[0].level, 7);
    EXPECT_EQ(first[1].name, "Bo");
    EXPECT_EQ(first[2].points, 800);
    // The next page was requested from within the answer's callback, so no frame has to run in
    // between.
    EXPECT_NE(lastAsked().find("sqlk=2"), std::string::npos);

    player->worldRankings[1] = {PaiHangData{.place = 3, .name = "Dee"}};  // the server's own ranking came first
    web->answer(R"({"pkey": "2", "self": {"id": "42", "index": "4", "level": "7", "playerName": "Ann", "point": "12"},
                    "top": "none"})");
    ASSERT_EQ(player->worldRankings[1].size(), 1u)
        << "the page replaces the list; a top that is not a list adds only the own line";
    EXPECT_EQ(player->worldRankings[1][0].place, 4);
    EXPECT_NE(lastAsked().find("sqlk=3"), std::string::npos);

    // The flag is still true with two pages taken and turns false only with the third, after which
    // no fourth request follows.
    EXPECT_TRUE(player->rankingLoaded);
    web->answer(R"({"pkey": "3", "self": {"id": "42", "index": "-1"}, "top": []})");
    EXPECT_FALSE(player->rankingLoaded);
    EXPECT_EQ(web->asked.size(), 3u);
}

TEST_F(HttpTest, AFailedOrUnknownPageEndsTheChainButNotTheNextOne) {
    HttpRequestManager::getInstance()->requestRankingResource();
    web->answer("", false);
    EXPECT_EQ(web->asked.size(), 1u);

    // Each call here starts a chain of its own, so the number of requests grows by one per call
    // and by none per bad answer: 1 after the failure, 2 after the unknown pkey, 3 after the text
    // that does not parse.
    HttpRequestManager::getInstance()->requestRankingResource();
    ASSERT_EQ(web->asked.size(), 2u) << "the failure did not leave the fetcher busy";
    web->answer(R"({"pkey": "9", "self": {}, "top": []})");
    EXPECT_EQ(web->asked.size(), 2u);

    HttpRequestManager::getInstance()->requestRankingResource();
    web->answer("not json");
    EXPECT_EQ(web->asked.size(), 3u);
    EXPECT_TRUE(player->rankingLoaded);
}

TEST_F(HttpTest, NoticePicturesAreFetchedOnceAndOnlyUnderPlainNames) {
    HttpSprite::createHttpSprite("http://pictures.example/notice/", "a.png");
    ASSERT_EQ(web->asked, std::vector<std::string>{"http://pictures.example/notice/a.png"});
    web->answer("PNG a picture");
    EXPECT_TRUE(std::filesystem::exists(home / "a.png"));
    // The picture is already there, so this adds no request; the final count of 2 covers a.png and
    // b.png alone.
    HttpSprite::createHttpSprite("http://pictures.example/notice/", "a.png");

    HttpSprite::createHttpSprite("http://pictures.example/notice/", "b.png");
    // The request itself succeeds with status 200, so it is the decoder's refusal that keeps the
    // page from being stored as b.png.
    web->answer("<html>not found</html>");
    EXPECT_FALSE(std::filesystem::exists(home / "b.png")) << "only what decodes is kept";

    // A step to the parent folder, a subfolder and a leading dot are each refused before anything
    // is requested, since the name also becomes a file name under the writable folder.
    for (const char* name : {"../c.png", "d/e.png", ".hidden"}) HttpSprite::createHttpSprite("http://x/", name);
    HttpSprite::createHttpSprite("file:///etc/", "passwd");
    EXPECT_EQ(web->asked.size(), 2u);
}
