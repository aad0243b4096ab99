/*
 * Checks how a clip description is parsed and how a clip plays it for each repeat code. The
 * parsing tests need no scene; the playing tests share a fixture that puts one clip in a running
 * scene, counts its callback and its end event, and moves time on by hand. A test starts the clip,
 * runs it for a chosen time and compares the counts, so the times rest on one pass lasting three
 * frames at 8 a second, 0.375 s.
 */
#include <gtest/gtest.h>

#include "component/MovieClip.h"

namespace {
// The config alternates a number and a list of cells, so six entries make three frames. The first
// cell has an eleventh value, its anchor; the second stops at ten and gets the default.
constexpr char kThreeFrames[] = R"({"frameRate": 8, "width": 40.9, "height": 30, "imageArr": ["sheet_a"], "config": [
    0, [[0, 0, 5, 6, 0, 0, 1, 1, 1, 0, 0.5], [0, 0, 0, 0, 0, 0, 1, 1, 1, 0]], 7, [], 9, []]})";

class MovieClipTest : public testing::Test {
protected:
    MovieClipTest() {
        auto* scene = Scene::create();
        clip = scene->add(MovieClip::create());
        clip->setMovieClipData(MovieClipData::parse(kThreeFrames).get());
        clip->playCallback = [this] { ++callbacks; };
        clip->listen("movieclipplayover", [this](const Event& event) { ends += event.object<MovieClip>() == clip; });
        director().replaceScene(scene);
        director().step(0);
    }
    ~MovieClipTest() override {
        clip.reset();
        director().reset();
    }
    // Steps of 1/64 s are exact in binary, and a part step counts as a whole one: run(0.6f) makes
    // 39 steps, 0.609 s.
    static void run(float seconds) {
        for (int i = 0; i < seconds * 64; ++i) director().step(1.0f / 64);
    }

    Ref<MovieClip> clip;
    int callbacks = 0;
    int ends = 0;
};

TEST(MovieClipDataTest, ReadsSizesCellsAndOptionalAnchors) {
    // A sheet's name is kept as it is and gets no frame, even when a frame of that name is loaded.
    spriteFrames().add(SpriteFrame{.name = "sheet_a", .size = {4, 4}});
    const auto data = MovieClipData::parse(kThreeFrames);
    // Taken out before the first assertion, which could end the test early and leave the frame in
    // the shared store.
    spriteFrames().remove("sheet_a");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width, 40);
    EXPECT_EQ(data->frameCount(), 3);
    EXPECT_EQ(data->maxCells, 2);
    EXPECT_EQ(data->imageNames[0], "sheet_a");
    EXPECT_TRUE(data->spriteFrames[0].name.empty());
    const auto& cells = (*data->frames)[0].cells;
    EXPECT_EQ(Point(cells[0].anchorX, cells[0].anchorY), Point(0.5, 1));
    EXPECT_EQ(Point(cells[1].anchorX, cells[1].anchorY), Point(0, 1));

    // Version 1 reads all fourteen values; another version only the first ten.
    for (const auto& [version, anchorX, kept13] : {std::tuple{1, 0.25f, 7.0f}, std::tuple{2, 0.0f, 1.0f}}) {
        const auto versioned = MovieClipData::parse(format(
            R"({"ver": %d, "imageArr": ["a"], "config": [0, [[3, 0, 1, 2, 4, 5, 1, 1, 1, 0, 0.25, 0.5, 6, 7]]]})",
            version));
        ASSERT_TRUE(versioned) << version;
        const onecelldata& cell = (*versioned->frames)[0].cells[0];
        EXPECT_EQ(cell.id, 3);
        EXPECT_EQ(cell.kept5, 5);
        EXPECT_EQ(cell.anchorX, anchorX) << version;
        EXPECT_EQ(cell.kept13, kept13) << version;
    }
}

TEST(MovieClipDataTest, RefusesWhatIsNoDescription) {
    for (const char* json :
         {"", "[]", "{}", R"({"imageArr": [3], "config": []})", R"({"imageArr": [], "config": [0, 1]})",
          R"({"imageArr": [], "config": [0, [[0, 0, 1]]]})"}) {
        EXPECT_FALSE(MovieClipData::parse(json)) << json;
    }
}

TEST_F(MovieClipTest, OnceCallsBackAndRaisesItsEventOnce) {
    clip->play(MovieClip::kOnce);
    run(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(clip->getParent());
}

TEST_F(MovieClipTest, CountedPlayLeavesAfterItsLastPass) {
    // Two passes last 0.75 s, between the checks at 0.609 s and 1.016 s. The callback comes once
    // for the whole play, not once a pass.
    clip->play(2);
    run(0.6f);
    EXPECT_EQ(callbacks, 0);
    run(0.4f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(clip->getParent());
}

TEST_F(MovieClipTest, LoopPausesBetweenPasses) {
    clip->loopDelay = 1;
    clip->play(MovieClip::kLoop);
    // The first pass ends at 0.375 s, the pause at 1.375 s and the second pass at 1.75 s.
    run(1.2f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(clip->getCurrentFrame(), 0);
    run(0.8f);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(MovieClipTest, ADelayedStartLeavesTheLoopPauseRunning) {
    // In its pause after the first pass, the loop goes on under the new code. The end of that single pass stops
    // the clip, and with it the start still waiting.
    clip->loopDelay = 1;
    clip->play(MovieClip::kLoop);
    run(0.4f);
    clip->play_delay(2, MovieClip::kOnce);
    run(1.5f);
    EXPECT_EQ(ends, 1);
    // The waiting start would come at about 2.4 s and its pass end by 2.8 s, so running on to 2.9
    // s would show a second event.
    run(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(MovieClipTest, WithoutDescriptionItIsEmptyAndStillEnds) {
    clip->setMovieClipData(nullptr);
    clip->play(MovieClip::kOnce);
    run(0.5f);
    EXPECT_EQ(clip->getClipSize(), Size());
    EXPECT_EQ(ends, 1);
}
}  // namespace
