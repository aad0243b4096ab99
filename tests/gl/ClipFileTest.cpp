/*
 * Plays clips whose frames come from description files and checks what they report and draw. The
 * fixture loads an atlas, catches the engine's log lines and counts, for each clip it adds, the
 * direct callback and the play-over event separately. One test runs each play code over the same
 * clip; another feeds in unusable descriptions and expects a single log line and a clip that still
 * ends.
 */
#include <filesystem>
#include <fstream>

#include "component/MovieClip.h"
#include "data/GameEvents.h"
#include "gl/PixelTest.h"

// Clips bound by name to the description files of the game's package, and to files that are absent or broken.
namespace {
class ClipFileTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        spriteFrames().addFile("loading.plist");
        // Set after the atlas is loaded, so that loading adds no lines. The sink refers to this
        // fixture, and TearDown has to take it out before the fixture goes.
        engine::setLogSink([this](engine::LogKind, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        PixelTest::TearDown();
    }
    MovieClip* addClip(std::string_view name) {
        auto* clip = scene->add(MovieClip::create(name), {480, 320});
        // The event names the clip it is about, so only this clip's own end is counted.
        clip->listen(events::kMovieClipPlayOver,
                     [this, clip](const Event& event) { ends += event.object<MovieClip>() == clip; });
        clip->playCallback = [this] { ++callbacks; };
        return clip;
    }
    /// Whole passes of "homepage": 12 frames at 12 a second.
    static void passes(float count) { seconds(count + 0.05f); }

    std::vector<std::string> log;
    int callbacks = 0;
    int ends = 0;
};

TEST_F(ClipFileTest, EveryPlayCodeOfAPackagedClip) {
    struct Case {
        int code;
        int callbacks;  // after 2.5 passes
        int ends;
        bool stays;
        bool playing;
    };
    // Looping calls back after passes 1 and 2. Playing once gives one callback and one event and
    // keeps the clip, but with removal it gives neither. Codes 0 and -7 play on in silence.
    const Case cases[] = {
        {MovieClip::kLoop, 2, 0, true, true},
        {MovieClip::kOnce, 1, 1, true, false},
        {MovieClip::kOnceAndRemove, 0, 0, false, false},
        {2, 1, 0, false, false},
        {0, 0, 0, true, true},
        {-7, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        callbacks = ends = 0;
        MovieClip* clip = addClip("homepage");
        // Some codes take the clip out of the scene; this reference keeps it alive for the checks
        // below.
        const Ref<MovieClip> held = clip;
        ASSERT_EQ(clip->totalFrames(), 12) << c.code;
        EXPECT_EQ(clip->getClipSize(), Size(64, 64));
        clip->play(c.code);
        passes(0.5f);
        // 0.55 s at 12 frames a second is 6.6 frames, so six steps are done.
        EXPECT_EQ(clip->getCurrentFrame(), 6) << c.code;
        passes(2);
        // By now 2.6 s have passed, about 31 frames: two whole passes of 12 and part of a third.
        EXPECT_EQ(callbacks, c.callbacks) << c.code;
        EXPECT_EQ(ends, c.ends) << c.code;
        EXPECT_EQ(clip->getParent() != nullptr, c.stays) << c.code;
        EXPECT_EQ(clip->isPlaying(), c.playing) << c.code;
        clip->removeFromParent();
    }
}

TEST_F(ClipFileTest, ItsPicturesAreDrawn) {
    addClip("homepage");
    draw();
    int lit = 0;
    // Walks the middle row of the 64 wide clip, centred on 480: from 448 up to 511.
    for (int x = 448; x < 512; ++x) lit += at(x, 320) != Color(0, 0, 0);
    EXPECT_GT(lit, 10);
}

TEST_F(ClipFileTest, AnAbsentOrBrokenDescriptionGivesAMissingLineAndAnEmptyClip) {
    const std::string package = testing::TempDir() + "clips/";
    std::filesystem::create_directories(package + "jsonfile");
    // Well formed up to the point where it breaks off, so the reader fails only after it has seen
    // valid fields.
    std::ofstream(package + "jsonfile/broken.json") << R"({"frameRate": 12, "imageArr": ["a"], "config": [0, [[1, )";
    std::ofstream(package + "jsonfile/empty.json") << "";
    // Descriptions are now looked up here; PixelTest::SetUp sets the game's folder again for the
    // next test.
    files::setFolders(package, testing::TempDir());
    for (const char* name : {"broken", "empty", "absent"}) {
        log.clear();
        MovieClip* clip = addClip(name);
        // The log is cleared for each name, so this also proves that there is no second line.
        EXPECT_EQ(log, std::vector<std::string>{format("missing: clip %s", name)});
        EXPECT_EQ(clip->totalFrames(), 0);
        EXPECT_EQ(clip->getClipSize(), Size());
        clip->play(MovieClip::kOnce);
        seconds(0.5f);
        EXPECT_EQ(ends, 1) << name;  // whoever waits for its end is not left waiting
        ends = 0;
    }
    draw();
    EXPECT_EQ(at(480, 320), Color(0, 0, 0));
}
}  // namespace
