#include "StageTest.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "trade/recharge/ChongZhiPanel.h"

namespace {

Node* findNamed(Node* node, std::string_view name) {
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

Label* findWords(Node* node, const std::string& words) {
    if (auto* label = dynamic_cast<Label*>(node); label && label->getString() == words) return label;
    for (Node* child : node->getChildren()) {
        if (Label* found = findWords(child, words)) return found;
    }
    return nullptr;
}

class RechargeShopTest : public StageTest {
protected:
    void TearDown() override {
        PlayerDataManager::getInstance()->coinPacks.clear();
        StageTest::TearDown();
    }
};

}  // namespace

// The shop fills columns of two from the top, the order in which the packs are priced (the second pack is the first
// of the bottom row), and its note stands clear in the gap between the two rows.
TEST_F(RechargeShopTest, TheProductsFillColumnsOfTwoAndLeaveTheNoteInTheGapBetweenTheRows) {
    PlayerDataManager::getInstance()->coinPacks.assign(6, ChongZhiData{.id = 1, .sname = "pack", .number = 10});
    auto* shop = ChongZhiPanel::create();
    shop->setType(ChongZhiPanel::kCoinPage);
    scene->add(shop, visibleSize().center());
    frames(2);

    Point at[6];
    float top[6];
    float bottom[6];
    for (int i = 0; i < 6; ++i) {
        Node* back = findNamed(shop, format("product%d", i));
        ASSERT_TRUE(back) << i;
        at[i] = back->convertToWorldSpace(back->getContentSize().center());
        top[i] = back->convertToWorldSpace({0, back->getContentSize().height}).y;
        bottom[i] = back->convertToWorldSpace({}).y;
    }
    EXPECT_FLOAT_EQ(at[1].x, at[0].x);
    EXPECT_LT(at[1].y, at[0].y);
    EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    EXPECT_GT(at[2].x, at[0].x);
    EXPECT_FLOAT_EQ(at[3].y, at[1].y);

    Label* note = findWords(shop, ui::text("shangdianbaidujia"));
    ASSERT_TRUE(note);
    const float noteBottom = note->convertToWorldSpace({}).y;
    const float noteTop = note->convertToWorldSpace({0, note->getContentSize().height}).y;
    EXPECT_GT(noteBottom, top[1]);
    EXPECT_LT(noteTop, bottom[0]);
}
