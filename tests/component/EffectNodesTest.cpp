// The small self-running effects: the marker of land that can be bought and the turning glow behind a reward.

#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/JiangLiNode.h"
#include "component/KuoDiBorder.h"
#include "component/LightNode.h"
#include "data/GameIds.h"
#include "hud/GameUILayer.h"

namespace {

class EffectNodesTest : public testing::Test {
protected:
    EffectNodesTest() {
        scene = Scene::create();
        director().replaceScene(scene);
        // A step of no length brings the scene on without using up any time.
        director().step(0);
    }
    ~EffectNodesTest() override { director().reset(); }

    static void frames(int count) {
        // 1/64 is exact in binary, so frame times add up without rounding error: 45 frames are
        // 0.703 s.
        for (int i = 0; i < count; ++i) director().step(1.0f / 64);
    }

    Ref<Scene> scene;
};

TEST_F(EffectNodesTest, ALandMarkerFencesTheSidesItsMaskNames) {
    using Piece = std::pair<std::string, Point>;
    // The mask's characters stand for fixed places in order: `kd1.png` at (24, 16), `kd2.png` at
    // (-21, 17), `kd1.png` at (-40, -15) and `kd2.png` at (22, -12). A mask that is too short,
    // such as "11", leaves the remaining sides open.
    const struct {
        std::string_view mask;
        std::vector<Piece> fences;
    } cases[] = {
        {"1010", {{"kd1.png", {24, 16}}, {"kd1.png", {-40, -15}}}},
        {"0101", {{"kd2.png", {-21, 17}}, {"kd2.png", {22, -12}}}},
        {"0000", {}},
        {"11", {{"kd1.png", {24, 16}}, {"kd2.png", {-21, 17}}}},
    };
    for (const auto& [mask, fences] : cases) {
        KuoDiBorder* marker = scene->add(KuoDiBorder::create());
        marker->setType2("1111");  // set again: the marker starts afresh
        marker->setType2(mask);
        const std::vector<Node*> children = marker->getChildren();
        // Two children are there whatever the mask, the second being the overlay; the fences
        // follow them. Fences left from "1111" would make the count too high.
        ASSERT_EQ(children.size(), 2 + fences.size()) << mask;
        std::vector<Piece> shown;
        for (size_t i = 2; i < children.size(); ++i) {
            const auto* piece = static_cast<const Sprite*>(children[i]);
            shown.emplace_back(piece->getPictureName(), piece->getPosition());
        }
        EXPECT_EQ(shown, fences) << mask;

        // The lit overlay is hidden until the block flashes.
        const Node* overlay = children[1];
        EXPECT_EQ(overlay->getOpacity(), 70);
        EXPECT_FALSE(overlay->isVisible());
        marker->setFlash(true);
        EXPECT_TRUE(overlay->isVisible());
    }
}

TEST_F(EffectNodesTest, ALandMarkerSitsHalfATileRightOfItsTile) {
    KuoDiBorder* marker = scene->add(KuoDiBorder::create());
    marker->setXY(3, 1);
    // This comes to (180, 120); without the added 60 the x would be 120.
    EXPECT_EQ(marker->getPosition(), Point(3 * 60 - 1 * 60 + 60, (3 * 60 + 1 * 60) / 2));
}

TEST_F(EffectNodesTest, AGlowPlayedAgainAfterStoppingTurnsAndPulsesOnce) {
    LightNode* light = scene->add(LightNode::create());
    light->play();
    frames(20);
    light->stop();
    const float stoppedAt = light->glow->getRotation();
    frames(5);
    EXPECT_FLOAT_EQ(light->glow->getRotation(), stoppedAt);

    light->play();
    frames(10);
    // Ten frames turn it by 8 degrees. If the first `play` were still at work the glow would turn
    // faster.
    EXPECT_NEAR(light->glow->getRotation() - stoppedAt, 10 * 0.8f, 0.01f);  // per frame, however long a frame
    light->play();  // while playing: the pulse starts over from here
    frames(45);     // 0.7 s after the last start
    // The pulse peaks at 0.7 s and is back to 1.0 after about 1.4 s, which is 90 frames. A pulse
    // not restarted would be 10 frames ahead.
    EXPECT_NEAR(light->getScale(), 1.3f, 0.01f);
    frames(45);
    EXPECT_NEAR(light->getScale(), 1.0f, 0.01f);
}

using RewardPopupTest = FarmSceneTest;

TEST_F(RewardPopupTest, ATapCollectsTheRewardOnceAndTheTimerFindsNothingLeft) {
    GameUILayer* hud = GameUILayer::current();
    ASSERT_NE(hud, nullptr);
    // Counts the dark masks on the HUD by their picture; comparing with the count from before
    // allows for others already there.
    const auto masks = [hud] {
        return std::ranges::count_if(hud->getChildren(), [](Node* child) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            return sprite && sprite->getPictureName() == "blackrect.png";
        });
    };
    const auto masksBefore = masks();
    PlayerDataManager* player = PlayerDataManager::getInstance();
    const int before = player->loveNum;
    int collected = 0;

    spriteFrames().add(SpriteFrame{.name = "liheguang.png", .size = {300, 300}});  // the glow takes the tap
    // The reference keeps the reward alive after it leaves the HUD, so its parent can still be
    // checked at the end.
    Ref<JiangLiNode> reward = JiangLiNode::create();
    reward->collectCallback = [&] { ++collected; };
    // Setting the id also puts the reward on the HUD, with no `addChild` here.
    reward->setId(ItemId::kLovePoints, 5);
    ASSERT_EQ(reward->getParent(), hud);
    EXPECT_EQ(hud->getChildren().back(), reward.get());
    EXPECT_EQ(masks(), masksBefore + 1);  // above the dark mask it put over the HUD

    seconds(1);
    tap(visibleSize().center());
    EXPECT_EQ(player->loveNum, before + 5);
    EXPECT_EQ(collected, 1);
    // Time enough for the reward's own timer; a second collection would show as `before` + 10 and
    // two callbacks.
    seconds(3);
    EXPECT_EQ(player->loveNum, before + 5);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(reward->getParent(), nullptr);
    EXPECT_EQ(masks(), masksBefore);
    // The picture was added to a shared store, so it is taken out again for the tests that follow.
    spriteFrames().remove("liheguang.png");
}

}  // namespace
