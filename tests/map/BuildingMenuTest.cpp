#include <gtest/gtest.h>

#include "hud/GameUILayer.h"
#include "map/menu/BuildingMenu.h"

TEST(BuildingMenuTest, TheMenuIsKeptBetweenTheButtonsDownTheHudsSides) {
    const Rect screen{0, 0, 1136, 640};
    const Rect room = GameUILayer::roomBetweenSideButtons(screen.size);
    EXPECT_GT(room.minX(), 0) << "the task button and the chat toggle stand on the left";
    EXPECT_LT(room.maxX(), 1136) << "the settings and sign-in buttons stand on the right";
    EXPECT_EQ(room.minY(), 0);
    EXPECT_EQ(room.maxY(), 640);

    const float left = room.minX(), right = room.maxX();
    struct Case {
        Rect box;
        Point shift;
    };
    const Case cases[] = {
        {{300, 200, 200, 150}, {}},
        {{left - 80, 200, 200, 150}, {80, 0}},
        {{right - 120, 200, 200, 150}, {-80, 0}},
        {{300, -30, 200, 150}, {0, 30}},
        {{300, 540, 200, 150}, {0, -50}},
        // Wider than the room, it keeps only to the screen; wider or taller than that, one edge is kept in sight.
        {{left - 10, 200, right - left + 40, 150}, {0, 0}},
        {{-10, 200, 1200, 150}, {10, 0}},
        {{300, 8, 200, 660}, {0, -28}},
    };
    for (const auto& [box, shift] : cases) {
        EXPECT_EQ(BuildingMenu::shiftWithin(box, room, screen), shift) << box.minX() << "," << box.minY();
    }
}
