/*
 * Gives tests a stage where time passes only when they step it: each frame is 1/60 s, and touches
 * go straight to the input dispatcher as finger 0.
 */
#pragma once

#include <gtest/gtest.h>

#include "Prelude.h"
#include "engine/input/InputDispatcher.h"

/// An empty running scene of 960 x 640, with frames and fingers at the test's command.
class StageTest : public testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        director().replaceScene(scene);
        frames(1);
    }
    void TearDown() override { director().reset(); }

    static void frames(int count) {
        while (count-- > 0) director().step(1.f / 60);
    }
    // Rounds to whole frames, so 0.5 s is 30.
    static void seconds(float time) { frames(static_cast<int>(std::lround(time * 60))); }
    static void finger(engine::TouchPhase phase, Point at) { engine::input().touch(phase, 0, at); }
    static void tap(Point at) {
        finger(engine::TouchPhase::Began, at);
        finger(engine::TouchPhase::Ended, at);
    }

    Scene* scene = nullptr;
};
