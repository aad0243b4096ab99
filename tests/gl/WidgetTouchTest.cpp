/*
 * Drives the game's widgets with simulated fingers and checks both their callbacks and what they
 * show: a button, a tab bar, a grid, the card shown for a pressed icon, and a stepper that repeats
 * while held. The fixture loads the game's atlases for them. Positions are screen points worked
 * out from where each widget was put, and time is stepped wherever a press animation, a late first
 * choice or a repeat needs it. The card is one shared object, so it is closed after each test.
 */
#include "component/AddAndSumButton.h"
#include "component/BaseTableViewNode.h"
#include "component/Button1.h"
#include "component/CommonTools.h"
#include "component/GridList.h"
#include "component/ItemBase.h"
#include "component/ItemTips.h"
#include "component/MyTabNav.h"
#include "component/TipsItemElement.h"
#include "data/ConfigFileManager.h"
#include "gl/PixelTest.h"

// The widgets under real fingers, through the input dispatcher, with the game's own pictures.
namespace {
using engine::TouchPhase;

class WidgetTouchTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        // Comes after PixelTest::SetUp, which opens the window and sets the folders that the
        // atlases are read from.
        for (const char* atlas : {"ui.plist", "newitem.plist", "ios1.plist"}) spriteFrames().addFile(atlas);
    }
    void TearDown() override {
        // A test that stops between press and release would otherwise leave the card open for the
        // next one.
        ItemTips::getInstance()->close();
        PixelTest::TearDown();
    }
    /// Hears what no widget swallowed.
    int heardBehind() {
        // The first call only installs the listener, so a test has to make it before the taps it
        // wants counted. The listener sits on the scene, behind the widgets, and returns false so
        // that it counts a touch without following it.
        if (!behind_) {
            behind_ = scene->addTouchListener();
            behind_->began = [this](const Touch&) { return ++behindCount_, false; };
        }
        return behindCount_;
    }

private:
    Ref<TouchListener> behind_;
    int behindCount_ = 0;
};

TEST_F(WidgetTouchTest, ButtonCallsBackOnlyForAReleaseInsideWhileEnabled) {
    auto* button = scene->add(Button1::create(), {200, 200});
    button->setAll("ui_hd_26.png");
    int clicks = 0;
    button->clickCallback = [&clicks] { ++clicks; };
    // Called for its effect: it starts the counting.
    heardBehind();
    frames(1);

    finger(TouchPhase::Began, {200, 200});
    seconds(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    // A release two points off is still inside the button and counts as a click.
    finger(TouchPhase::Ended, {202, 198});
    seconds(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    // Let go far outside: no click, but the pressed size of 1.1 must still return to 1.
    finger(TouchPhase::Began, {200, 200});
    finger(TouchPhase::Ended, {400, 400});
    seconds(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    button->setEnabled(false);
    frames(1);
    finger(TouchPhase::Began, {200, 200});
    seconds(0.1f);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    finger(TouchPhase::Ended, {200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heardBehind(), 0);  // a disabled button still swallows its taps
    // A tap on empty ground proves that the listener does hear, so the 0 above was no accident.
    tap({600, 600});
    EXPECT_EQ(heardBehind(), 1);
}

TEST_F(WidgetTouchTest, TabBarChoosesItsFirstTabAFrameLateAndFollowsTaps) {
    auto* bar = MyTabNav::create();
    bar->tabStep = 100;
    bar->addMyTab1("1001.png");
    // Takes its place in the bar but cannot be chosen.
    bar->addMyTab1("1002.png", false);
    bar->addMyTab1("1003.png");
    int changes = 0;
    bar->tabChanged = [&] {
        ++changes;
        bar->resetAll();
    };
    scene->add(bar, {100, 500});
    // Nothing is chosen when the bar is added, which leaves the owner a frame to finish its setup.
    EXPECT_EQ(bar->currentIndex, -1);
    frames(1);
    EXPECT_EQ(bar->currentIndex, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(bar->getTabByIndex(0)->isToggled());

    // Tabs go downward in steps of 100 from the bar's own place at y 500, so index 2 is at 300 and
    // the disabled one at 400.
    tap({100, 300});
    EXPECT_EQ(bar->currentIndex, 2);
    EXPECT_TRUE(bar->getTabByIndex(2)->isToggled());
    EXPECT_FALSE(bar->getTabByIndex(0)->isToggled());
    tap({100, 400});  // the disabled tab
    tap({100, 300});  // the current one
    EXPECT_EQ(bar->currentIndex, 2);
    EXPECT_EQ(changes, 2);

    // There are three tabs; an index past the last falls back to the first and is reported as a
    // change.
    bar->setTabIndex(5);
    EXPECT_EQ(bar->currentIndex, 0);
    EXPECT_EQ(changes, 3);
}

/// A grid place that reports which item it holds when tapped.
class TappableCell : public BaseTableViewCell {
public:
    // Receives the argument that make is given below. The list belongs to the test, and the cell
    // keeps only a pointer to it.
    bool init(std::vector<int>* tapped) {
        tapped_ = tapped;
        return true;
    }
    void initUI() override {
        setContentSize({100, 100});
        // The item is read when the tap comes, so a cell that has been filled again reports what
        // it holds now.
        add(BaseTableViewNode::create())->setAll(tableView, this, this, [this] { tapped_->push_back(item); });
    }
    // Starts at -2 because -1 is what the grid passes for an empty place; a cell that was never
    // filled can thus be told from an emptied one.
    int item = -2;

private:
    std::vector<int>* tapped_ = nullptr;
};

TEST_F(WidgetTouchTest, GridListFillsItsRowsAndADragIsNoTap) {
    std::vector<int> tapped;
    std::vector<TappableCell*> cells;
    auto* grid = scene->add(
        GridList::create(
            {.viewSize = {300, 200},
             .cellSize = {100, 100},
             .columns = 3,
             .createCell =
                 [&] {
                     auto* cell = make<TappableCell>(&tapped);
                     cells.push_back(cell);
                     return cell;
                 },
             .fillCell = [](BaseTableViewCell* cell, int index) { static_cast<TappableCell*>(cell)->item = index; },
             .itemCount = [] { return 7; }}),
        {100, 100});
    frames(1);
    TableView* table = grid->getTableView();
    // Seven items in three columns need three rows, the last holding one item.
    EXPECT_EQ(grid->numberOfCells(table), 3);
    std::vector<int> lastRow;
    for (Node* cell : grid->cellAt(table, 2)->getChildren()) lastRow.push_back(static_cast<TappableCell*>(cell)->item);
    // Places past the last item are filled too, with index -1, so that a reused cell does not keep
    // showing an old item.
    EXPECT_EQ(lastRow, (std::vector<int>{6, -1, -1}));

    grid->reloadData();
    frames(1);
    // The grid covers 100 to 400 across and 100 to 300 up. This point lies in the second column
    // and the top row, which is item 1.
    tap({250, 250});  // the top row, middle place
    EXPECT_EQ(tapped, std::vector<int>{1});

    finger(TouchPhase::Began, {150, 250});
    finger(TouchPhase::Moved, {150, 230});
    // The finger is back where it started, over item 0, but its move of 20 has already made this a
    // drag.
    finger(TouchPhase::Ended, {150, 250});
    EXPECT_EQ(tapped, std::vector<int>{1});
}

TEST_F(WidgetTouchTest, PressedIconShowsItsRecipeCardBesideItUntilReleased) {
    constexpr int kBread = 99101;
    auto* tables = ConfigFileManager::getInstance();
    // The ingredients are a flat list of pairs, item then amount: three pairs here, which give the
    // card its three lines.
    tables->addConfigFileModel(
        TableName::kItems,
        {.id = kBread, .name = "bread", .level = 9, .duration = 135, .ingredients = {1001, 2, 1002, 1, 1003, 4}});
    for (int id : {1001, 1002, 1003}) tables->addConfigFileModel(TableName::kItems, {.id = id, .name = "grain"});

    auto* icon = scene->add(ItemBase::create(kBread), {20, 100});
    icon->openDisabledTips();
    icon->registerTouchEvent(true);
    int released = 0;
    icon->setTouchEndedFun([&released] { ++released; });
    ItemTips* tips = ItemTips::getInstance();

    finger(TouchPhase::Began, {20, 100});
    ASSERT_TRUE(tips->shown);
    EXPECT_EQ(tips->getContentSize(), Size(355, 234));
    // Half the card's width puts its left edge exactly at the edge of the screen, although the
    // icon is at x 20.
    EXPECT_FLOAT_EQ(tips->getPositionX(), 355 / 2.f);  // pushed off the left edge
    EXPECT_FLOAT_EQ(tips->getPositionY(), 100 + 234);
    std::vector<Point> lines;
    for (Node* child : tips->getChildren()) {
        if (dynamic_cast<TipsItemElement*>(child)) lines.push_back(child->getPosition());
    }
    // Two ingredients share a row, at x -130 and 25; the third starts the next row, 75 lower.
    EXPECT_EQ(lines, (std::vector<Point>{{-130, 33}, {25, 33}, {-130, -42}}));
    finger(TouchPhase::Ended, {20, 100});
    EXPECT_FALSE(tips->shown);
    // Closing empties the card as well as hiding it, so the next item starts from nothing.
    EXPECT_EQ(tips->getChildrenCount(), 0u);
    EXPECT_EQ(released, 1);

    icon->openDisabled();  // not yet reached: only the level it needs
    icon->setPosition(480, 600);
    finger(TouchPhase::Began, {480, 600});
    EXPECT_EQ(tips->getChildrenCount(), 2u);
    EXPECT_EQ(tips->getAnchorPoint(), Point(0, 1));  // below the icon, near the top
    finger(TouchPhase::Ended, {480, 600});
    icon->setPosition(480, 320);  // too low for the card above it: below, even where it reaches the screen's foot
    finger(TouchPhase::Began, {480, 320});
    EXPECT_FLOAT_EQ(tips->getPositionY(), 320 + 234 - (25 + icon->getContentSize().height / 2 + 155));
    finger(TouchPhase::Ended, {480, 320});
    // 135 minutes are 2 hours and 15 minutes; the words for the units come from the game's texts.
    EXPECT_EQ(ItemTips::getTimeStr(135), "2" + CommonTools::getText("hour") + "15" + CommonTools::getText("minute"));

    // A decoration asked as a recipe keeps the recipe card's size, and is told as a decoration from then on.
    constexpr int kBench = 59911;
    tables->addConfigFileModel(TableName::kDecorations, {.id = kBench, .name = "bench", .type = 5, .score = 12});
    auto* decoration = scene->add(ItemBase::create(kBench), {480, 320});
    decoration->openDisabledTips();
    decoration->registerTouchEvent(true);
    finger(TouchPhase::Began, {480, 320});
    EXPECT_EQ(tips->getContentSize(), Size(355, 234));
    // The style changes with the first press, after the size was already taken from the recipe
    // card.
    EXPECT_EQ(decoration->getTipsStyle(), TipsStyle::Decoration);
    finger(TouchPhase::Ended, {480, 320});

    // Neither in the item table nor among the decorations: told from the table that has it.
    constexpr int kShed = 39911;
    tables->addConfigFileModel(TableName::kBuildings, {.id = kShed, .name = "shed", .type = 3, .description = "dry"});
    auto* shed = scene->add(ItemBase::create(kShed), {480, 320});
    shed->setTipsStyle(TipsStyle::Plain);
    // Turned on directly, so that the plain style set above stays in force.
    shed->showsTips = true;
    shed->registerTouchEvent(true);
    finger(TouchPhase::Began, {480, 320});
    ASSERT_TRUE(tips->shown);
    EXPECT_EQ(tips->getContentSize(), Size(289, 192));
    std::vector<std::string> words;
    for (Node* child : tips->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) words.push_back(label->getString());
    }
    // The name is added before the description, and the plain card holds no other label.
    EXPECT_EQ(words, (std::vector<std::string>{"shed", "dry"}));
    finger(TouchPhase::Ended, {480, 320});
}

TEST_F(WidgetTouchTest, HeldStepperRepeatsFasterAfterEveryFifthRepeat) {
    auto* stepper = scene->add(AddAndSumButton::create(), {300, 300});
    // The second button lies 200 to the right of the first: it adds 1, while the left one takes 1
    // away.
    stepper->setButton("ui_hd_26.png", 1, "ui_hd_25.png", 2, 200, 0);
    stepper->setIntervalChange(true);
    std::vector<float> calls;
    float now = 0;
    stepper->callback = [&] { calls.push_back(now); };
    const auto hold = [&](float time) {
        // Small steps of 10 ms place each call closely. The product is rounded because a float
        // just below a whole number would lose a step. The clock moves before the step, so that a
        // call records the time it happens at.
        for (int frame = 0; frame < std::lround(time * 100); ++frame) {
            now += 0.01f;
            director().step(0.01f);
        }
    };

    finger(TouchPhase::Began, {500, 300});
    EXPECT_EQ(stepper->getAddNumber(), 1);
    hold(4.95f);  // one at once, five 0.5 s apart, five 0.4 s apart, then 0.3 s
    finger(TouchPhase::Ended, {500, 300});
    hold(1);
    // Calls come at 0, then 0.5 to 2.5, then 2.9 to 4.5, then 4.8. The next would be due at 5.1,
    // after the release at 4.95, and the further second of stepping must add none.
    ASSERT_EQ(calls.size(), 1u + 5 + 5 + 1);
    EXPECT_NEAR(calls[5], 2.5f, 0.03f);
    EXPECT_NEAR(calls[10], 4.5f, 0.03f);
    EXPECT_NEAR(calls[11] - calls[10], 0.3f, 0.03f);

    finger(TouchPhase::Began, {300, 300});
    EXPECT_EQ(stepper->getAddNumber(), -1);
    finger(TouchPhase::Ended, {300, 300});
}
}  // namespace
