/*
 * Draws small scenes and compares single pixels of the screenshot with colours worked out by hand.
 * Test pictures are tiny, opaque unless a texel is cleared on purpose, and unsmoothed, so that
 * each texel keeps its exact colour when enlarged. Their texels are listed from the top row down,
 * whereas pixels are read from the bottom left, so a higher y is higher on the screen.
 */
#include "component/SpriteGrey.h"
#include "gl/PixelTest.h"

namespace {

using namespace engine::colors;
using Drawing = PixelTest;

TEST_F(Drawing, SpritesFlipSlicesKeepTheirCornersAndOneTextureIsOneBatch) {
    addPicture("frame", 3, {kRed, kBlue, kGreen, kBlue, kWhite, kBlue, kBlue, kBlue, kBlue});
    Sprite* sprite = scene->add(Sprite::create("frame"), {100, 100});
    sprite->setScale(10);
    sprite->setFlippedX(true);
    scene->add(NineSlice::create("frame", {100, 100}), {300, 100});
    // Lies wholly left of the screen and must add no batch: the one counted below belongs to the
    // two users of the picture.
    scene->add(ColorLayer::create(kRed, {10, 10}), {-50, 0});
    draw();
    // The sprite covers 85 to 115. Green is the top right texel, and the flip brings it to the top
    // left.
    EXPECT_EQ(at(90, 110), kGreen);
    EXPECT_EQ(at(250, 149), kRed);
    // The slice starts at x 250 and its corner stays one pixel wide, so two pixels further in the
    // stretched white middle already shows.
    EXPECT_EQ(at(252, 147), kWhite);
    EXPECT_EQ(director().render().batches.size(), 1u);
}

TEST_F(Drawing, TimersShowTheirShare) {
    addPicture("red", 40, std::vector(1600, kRed));
    scene->add(ProgressTimer::create("red"), {100, 100})->setPercentage(25);
    scene->add(ProgressTimer::create("red", ProgressTimer::Type::Radial), {200, 100})->setPercentage(25);
    ProgressTimer* back = scene->add(ProgressTimer::create("red", ProgressTimer::Type::Radial), {300, 100});
    back->setReversed(true);
    back->setPercentage(25);
    draw();
    // A quarter of 40 is 10, so the bar fills x 80 to 90. The radial one fills clockwise from the
    // top, hence the upper right quarter, and the reversed one the upper left.
    EXPECT_EQ(at(88, 100), kRed);
    EXPECT_EQ(at(92, 100), kBlack);
    EXPECT_EQ(at(215, 110), kRed);
    EXPECT_EQ(at(215, 90), kBlack);
    EXPECT_EQ(at(185, 110), kBlack);
    EXPECT_EQ(at(285, 110), kRed);
    EXPECT_EQ(at(315, 110), kBlack);
}

TEST_F(Drawing, AnInvertedMaskCutsAHoleWithinAScissor) {
    Node* window = scene->add(Node::create(), {100, 100});
    window->setContentSize({100, 100});
    window->setClipping(true);
    ClipNode* clip = window->add(ClipNode::create(ColorLayer::create(kWhite, {20, 20})));
    clip->setInverted(true);
    clip->addChild(ColorLayer::create(kGreen));
    draw();
    // The mask covers 100 to 120 both ways and is cut out. At (150, 150) the layer shows, and
    // (210, 150) lies past the window's right edge at 200.
    EXPECT_EQ(at(110, 110), kBlack);
    EXPECT_EQ(at(150, 150), kGreen);
    EXPECT_EQ(at(210, 150), kBlack);
}

TEST_F(Drawing, GreyAndSilhouetteComeFromTheirShaders) {
    addPicture("red", 4, std::vector(16, kRed));
    scene->add(SpriteGrey::create("red"), {100, 100})->openDisabled();
    SpriteGrey* silhouette = scene->add(SpriteGrey::create("red"), {200, 100});
    // Chosen before openDisabled, which then paints the shape white instead of grey.
    silhouette->white = true;
    silhouette->openDisabled();
    SpriteGrey* restored = scene->add(SpriteGrey::create("red"), {300, 100});
    restored->openDisabled();
    restored->closeDisabled();
    addPicture("ring", 3, {kRed, kRed, kRed, kRed, Color(0, 0, 0, 0), kRed, kRed, kRed, kRed});
    SpriteGrey* ring = scene->add(SpriteGrey::create("ring"), {400, 100});
    ring->setScale(10);
    ring->white = true;
    ring->openDisabled();
    draw();
    // Pure red turns into about 0.3 of 255 in each channel.
    EXPECT_EQ(at(100, 100), Color(76, 76, 76));
    EXPECT_EQ(at(200, 100), kWhite);
    EXPECT_EQ(at(300, 100), kRed);
    EXPECT_EQ(at(400, 100), kBlack);  // a clear texel stays clear
    EXPECT_EQ(at(388, 100), kWhite);

    // Back from the background each sprite builds its look again as it stands: one shown in colour again stays so.
    engine::comeToForeground();
    draw();
    EXPECT_EQ(at(100, 100), Color(76, 76, 76));
    EXPECT_EQ(at(300, 100), kRed);
}

TEST_F(Drawing, LabelsWrapChineseAndColourSingleLetters) {
    Label* label = scene->add(Label::create("农场农场", "ABC.TTF", 40), {100, 100});
    // Three letters of size 40 need about 120, so only two fit into a line of 90. The red range is
    // therefore the whole first line.
    label->setDimensions({90, 0});
    label->setLetterColor(0, 2, kRed);
    EXPECT_EQ(label->getLineCount(), 2);
    draw();
    const auto count = [this](int fromY, Color color) {
        int found = 0;
        // Scans a block 100 wide and 50 high and counts exact matches, so the blended edges of
        // letters are left out. Starting at y 100 it covers the upper line, at 50 the lower.
        for (int i = 0; i < 100 * 50; ++i) found += at(50 + i % 100, fromY + i / 100) == color;
        return found;
    };
    EXPECT_GT(count(100, kRed), 100);
    EXPECT_EQ(count(100, kWhite), 0);
    EXPECT_GT(count(50, kWhite), 100);
}

}  // namespace
