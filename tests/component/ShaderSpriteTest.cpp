#include <gtest/gtest.h>

#include "component/ShaderSprite.h"

namespace {

// Counts the calls of the two hooks that a look with uniforms of its own fills in.
class ProbeSprite : public ShaderSprite {
public:
    static ProbeSprite* create() { return make<ProbeSprite>(); }
    void buildCustomUniforms() override { ++built; }
    void setCustomUniforms() override { ++set; }
    int built = 0;
    int set = 0;
};

TEST(ShaderSpriteTest, DrawsThroughItsOwnHooksOnceTheLookHasBeenSwitched) {
    Ref<Scene> scene = Scene::create();
    director().replaceScene(scene);
    director().step(0);
    ProbeSprite* sprite = scene->add(ProbeSprite::create());

    director().render();
    EXPECT_EQ(sprite->set, 0);  // the plain sprite's drawing until then

    sprite->openDisabled();
    EXPECT_EQ(sprite->built, 1);
    director().render();
    EXPECT_EQ(sprite->set, 1);

    // Back in colour it still draws through its own command, and builds no uniforms for the standard program.
    sprite->closeDisabled();
    engine::comeToForeground();
    director().render();
    EXPECT_EQ(sprite->built, 1);
    EXPECT_EQ(sprite->set, 2);

    sprite->openDisabled();
    engine::comeToForeground();
    EXPECT_EQ(sprite->built, 3);  // the grey program built again on return from the background
    director().reset();
}

}  // namespace
