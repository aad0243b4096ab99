/*
 * Follows the effect that shows a used item's count sinking and fading after a wait. The fixture
 * runs a scene, listens for the event sent when an effect is over and stores its text. Tests
 * create an effect, move time on in steps of 1/64 s and look at its content half way, at the end,
 * or after a scene change has cancelled it.
 */
#include <gtest/gtest.h>

#include "component/UseItemEffect.h"
#include "data/GameEvents.h"

namespace {
constexpr int kContentTag = 9999;
constexpr float kDelay = 0.5f;

class UseItemEffectTest : public testing::Test {
protected:
    UseItemEffectTest() {
        scene = Scene::create();
        director().replaceScene(scene);
        director().step(0);
        customEvents().listen(events::kUseItemEffectPlayOver, scene,
                              [this](const Event& event) { landed.push_back(event.text()); });
    }
    ~UseItemEffectTest() override { director().reset(); }

    UseItemEffect* play(int total, int index) {
        auto* effect = scene->add(UseItemEffect::createUseItemEffect(1001, 4, kDelay));
        // Set after the effect is in the scene but before any time passes, so both are there when
        // the wait ends.
        effect->total = total;
        effect->index = index;
        return effect;
    }
    static void run(float seconds) {
        for (int i = 0; i < seconds * 64; ++i) director().step(1.0f / 64);
    }

    Ref<Scene> scene;
    std::vector<std::string> landed;
};

TEST_F(UseItemEffectTest, SinksAndFadesThenTellsWhichItemOfADeliveryLanded) {
    for (const auto& [total, index, told] : {std::tuple{3, 7, true}, std::tuple{0, 2, false}}) {
        landed.clear();
        UseItemEffect* effect = play(total, index);
        run(kDelay + 0.5f);
        // The effect drops its content at the end; this reference keeps it for the position check
        // after that.
        const Ref<Node> content = effect->getChildByTag(kContentTag);
        ASSERT_TRUE(content) << total;
        const Label* count = nullptr;
        for (Node* child : content->getChildren()) count = count ? count : dynamic_cast<Label*>(child);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->getString(), "-4");
        // Half way down, the count has faded by its own fade as well as with the content.
        EXPECT_NEAR(content->getOpacity(), 127, 10);
        // Half of 255 is 127. With a fade of about a second one step is worth about 4, so 10
        // allows for two steps.
        EXPECT_NEAR(count->getOpacity(), 127, 10);
        EXPECT_TRUE(landed.empty());

        run(0.6f);
        EXPECT_EQ(content->getPosition(), Point(0, -100));
        // The text is the total and the index; a total of 0 marks no delivery and sends nothing.
        EXPECT_EQ(landed, told ? std::vector<std::string>{"3,7"} : std::vector<std::string>{}) << total;
        EXPECT_TRUE(effect->getChildren().empty());
    }
}

TEST_F(UseItemEffectTest, AChangeOfSceneDuringTheWaitKeepsItFromShowing) {
    UseItemEffect* effect = play(3, 1);
    run(kDelay / 2);
    customEvents().dispatch(events::kChangeScene);
    // Long enough for the wait and the whole fall, had the effect not been cancelled.
    run(kDelay + 1.5f);
    EXPECT_TRUE(effect->cancelled);
    EXPECT_TRUE(effect->getChildren().empty());
    EXPECT_TRUE(landed.empty());
}

}  // namespace
