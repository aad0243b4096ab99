/*
 * Checks the layout of the recharge shop and the marks on received gift packs. Each test fills the
 * player's data first, because the panels are built from it, then shows the panel for a frame or
 * more and searches its node tree. The helpers find nodes by name, text, type or picture, so the
 * tests do not depend on how deeply a panel nests them.
 */
#include "StageTest.h"
#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/Gifts.h"
#include "trade/recharge/RechargeGiftsPanel.h"

namespace {

// Depth first, the node itself before its children; the first match wins, and null means that the
// whole subtree has none.
Node* findNamed(Node* node, std::string_view name) {
    if (node->getName() == name) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// The whole text has to match, so the words must come from the same text table as the label's.
Label* findWords(Node* node, const std::string& words) {
    if (auto* label = dynamic_cast<Label*>(node); label && label->getString() == words) return label;
    for (Node* child : node->getChildren()) {
        if (Label* found = findWords(child, words)) return found;
    }
    return nullptr;
}

// Appends to `found` without clearing it, parents before children and siblings in child order, so
// the results can be compared by index.
template <class T>
void collect(Node* node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (Node* child : node->getChildren()) collect(child, found);
}

// The node itself counts too if it is a sprite with that picture.
int countPictures(Node* node, std::string_view name) {
    std::vector<Sprite*> sprites;
    collect(node, sprites);
    return static_cast<int>(std::ranges::count(sprites, name, &Sprite::getPictureName));
}

class RechargeShopTest : public StageTest {
protected:
    // The packs, awards and flags live in the player singleton and would otherwise show up in
    // later tests.
    void TearDown() override {
        PlayerDataManager* player = PlayerDataManager::getInstance();
        player->coinPacks.clear();
        player->rechargeAwards.clear();
        player->firstRecharge.gifts.clear();
        StageTest::TearDown();
    }
};

}  // namespace

// The shop fills columns of two from the top, the order in which the packs are priced (the second pack is the first
// of the bottom row), and its note stands clear in the gap between the two rows.
TEST_F(RechargeShopTest, TheProductsFillColumnsOfTwoAndLeaveTheNoteInTheGapBetweenTheRows) {
    // Six equal packs give three columns of two. Since they look alike, the test tells them apart
    // by the node names product0 to product5.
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
        // World positions make the products comparable with each other and with the note,
        // whichever parent holds them.
        at[i] = back->convertToWorldSpace(back->getContentSize().center());
        top[i] = back->convertToWorldSpace({0, back->getContentSize().height}).y;
        bottom[i] = back->convertToWorldSpace({}).y;
    }
    EXPECT_FLOAT_EQ(at[1].x, at[0].x);
    // y grows upwards, so the smaller y is the lower row: 0, 2 and 4 stand on top, 1, 3 and 5
    // below.
    EXPECT_LT(at[1].y, at[0].y);
    EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    EXPECT_GT(at[2].x, at[0].x);
    EXPECT_FLOAT_EQ(at[3].y, at[1].y);

    Label* note = findWords(shop, ui::text("shangdianbaidujia"));
    ASSERT_TRUE(note);
    const float noteBottom = note->convertToWorldSpace({}).y;
    const float noteTop = note->convertToWorldSpace({0, note->getContentSize().height}).y;
    // The gap runs from the top edge of the lower row, top[1], to the bottom edge of the upper
    // row, bottom[0]; the note must fit in with both its edges.
    EXPECT_GT(noteBottom, top[1]);
    EXPECT_LT(noteTop, bottom[0]);
}

// Only a pack whose flag says received carries the stamp, and only its item lines are grey; a missing flag counts as
// not received.
TEST_F(RechargeShopTest, OnlyTheReceivedGiftPackIsStampedAndGreyed) {
    PlayerDataManager* player = PlayerDataManager::getInstance();
    player->rechargeAwards.assign(3, {{.itemId = 2001, .count = 5}, {.itemId = 2002, .count = 2}});
    // Two flags for three packs: the first is not received, the second is, and the third has no
    // flag at all.
    player->firstRecharge.gifts = {"0", "1"};
    auto* panel = RechargeGiftsPanel::create();
    scene->add(panel, visibleSize().center());
    frames(1);

    std::vector<Gifts*> packs;
    collect(panel, packs);
    ASSERT_EQ(packs.size(), 3u);
    for (size_t i = 0; i < packs.size(); ++i) {
        const bool received = i == 1;
        EXPECT_EQ(countPictures(packs[i], "90149.png"), received ? 1 : 0) << i;
        std::vector<SpriteGrey*> plates;
        collect(packs[i], plates);
        // A pack may hold other grey-capable sprites, so only those with the plate picture are
        // kept.
        std::erase_if(plates, [](SpriteGrey* sprite) { return sprite->getPictureName() != "ui_hd_2070.png"; });
        // One plate for each of the two awards. Without this count, a pack with no plates would
        // pass the loop below unchecked.
        ASSERT_EQ(plates.size(), 2u) << i;
        for (SpriteGrey* plate : plates) EXPECT_EQ(plate->isDisabled(), received) << i;
    }
}
