#include "StageTest.h"
#include "data/GameEvents.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "trade/balloon/BoxNode.h"

namespace {

constexpr int kPlayer = 7;
constexpr int kFriend = 9;
constexpr const char* kBoxPictures[] = {"90092.png", "90093.png", "90095.png", "90097.png"};

class BalloonBoxTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The box pictures at their drawn size, which is the touch area.
        for (const char* name : kBoxPictures) {
            spriteFrames().add({.name = name, .rect = {0, 0, 94, 74}, .size = {94, 74}});
        }
        PlayerDataManager::getInstance()->playerId = kPlayer;
        MapDataManager::getInstance()->ownerId = kPlayer;
        selections.listen(events::kBalloonSelectBox,
                          [this](const Event& event) { selected.push_back(event.valueOr(-1)); });
    }
    void TearDown() override {
        PlayerDataManager::getInstance()->fireBalloon.CleanUp();
        for (const char* name : kBoxPictures) spriteFrames().remove(name);
        StageTest::TearDown();
    }

    BoxNode* boxWith(BoxInfo info) {
        auto& task = PlayerDataManager::getInstance()->fireBalloon;
        task.boxCount = 1;
        task.boxes[0] = info;
        return scene->add(BoxNode::create(0), visibleSize().center());
    }

    Owner selections;
    std::vector<int> selected;
};

}  // namespace

// A press shrinks an open box; its release bounces it back and selects it.
TEST_F(BalloonBoxTest, AnOpenBoxShrinksWhenPressedAndIsSelectedWithABounceWhenLetGo) {
    BoxNode* box = boxWith({.itemId = 1001, .itemNum = 3});
    finger(engine::TouchPhase::Began, visibleSize().center());
    seconds(0.2f);
    EXPECT_FLOAT_EQ(box->getScaleX(), 0.8f);
    finger(engine::TouchPhase::Ended, visibleSize().center());
    seconds(0.1f);
    EXPECT_GT(box->getScaleX(), 0.8f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(box->getScaleX(), 1);
    EXPECT_EQ(selected, std::vector<int>{0});
}

// Thanking the friend who filled the box is the only release without a bounce, and it selects nothing; a box that
// is complete and owes no thanks takes no press at all.
TEST_F(BalloonBoxTest, ThankingAFriendLeavesTheBoxPressedAndACompleteBoxTakesNoPress) {
    struct Case {
        const char* what;
        BoxInfo box;
        float scaleAfter;
        int stateAfter;
    };
    const Case cases[] = {
        {"to thank",
         {.itemId = 1001, .itemNum = 3, .helpAsked = BoxNode::kHelpAsked, .helperId = kFriend},
         0.8f,
         BoxNode::kThanked},
        {"filled by the player", {.itemId = 1001, .itemNum = 3, .helperId = kPlayer}, 1, BoxNode::kOpen},
        {"thanked",
         {.itemId = 1001, .itemNum = 3, .helpAsked = BoxNode::kThanked, .helperId = kFriend},
         1,
         BoxNode::kThanked},
    };
    for (const Case& c : cases) {
        BoxNode* box = boxWith(c.box);
        tap(visibleSize().center());
        seconds(0.5f);
        EXPECT_FLOAT_EQ(box->getScaleX(), c.scaleAfter) << c.what;
        EXPECT_EQ(BoxNode::infoAt(0)->helpAsked, c.stateAfter) << c.what;
        EXPECT_TRUE(selected.empty()) << c.what;
        box->removeFromParent();
        frames(1);
    }
}
