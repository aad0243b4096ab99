// Social windows on the own farm: what the chat's send button waits for, a ranking that arrives after its window,
// an achievements board without achievements, a helper's discount that ends while its cards are shown, and the day's
// login reward claimed, and the chat list under new rows.

#include <gtest/gtest.h>

#include "FarmSceneTest.h"
#include "component/Button1.h"
#include "component/CommonTools.h"
#include "component/PanelManager.h"
#include "data/EventManager.h"
#include "data/GameEvents.h"
#include "engine/widgets/TableView.h"
#include "hud/GameUILayer.h"
#include "social/achievements/ChengJiuPanel.h"
#include "social/chat/ChatPanel.h"
#include "social/helper/TomBuyPanel.h"
#include "social/rankings/PaiHangPanel.h"
#include "social/rewards/EveryDayPanel.h"

namespace {

class SocialPanelsTest : public FarmSceneTest {
protected:
    PlayerDataManager* player = PlayerDataManager::getInstance();
};

TEST_F(SocialPanelsTest, TheSendButtonWaitsForTheKitWhateverTabIsChosen) {
    GameUILayer* hud = GameUILayer::current();
    ASSERT_NE(hud, nullptr);
    player->currentRoom.id = 220292;
    hud->openChatPanel();
    seconds(0.5f);
    ASSERT_TRUE(hud->chatPanel);
    ChatPanel* chat = hud->chatPanel.get();
    auto* send = dynamic_cast<ControlButton*>(chat->getChildByName("chat_send"));
    auto* input = dynamic_cast<EditBox*>(chat->getChildByName("chat_input"));
    ASSERT_NE(send, nullptr);
    ASSERT_NE(input, nullptr);

    chat->enterWhisperChannel();
    EXPECT_FALSE(send->isEnabled()) << "nobody to whisper to";
    chat->enterWhisperChannel("Pemra,2002");
    EXPECT_TRUE(send->isEnabled());

    input->setText("hello");
    tap(send->convertToWorldSpace(send->getContentSize().center()));
    ASSERT_FALSE(send->isEnabled()) << "sent, waiting for the result";
    chat->enterWhisperChannel();
    EXPECT_FALSE(send->isEnabled()) << "the whisper tab does not end the wait";
    chat->onSendMessage(1, {});
    EXPECT_TRUE(send->isEnabled()) << "a failed send gives the button back too";

    tap(send->convertToWorldSpace(send->getContentSize().center()));  // an empty text is refused, nothing waits
    EXPECT_TRUE(send->isEnabled());
    input->setText("again");
    tap(send->convertToWorldSpace(send->getContentSize().center()));
    ASSERT_FALSE(send->isEnabled());
    chat->enterWorldChannel();
    EXPECT_TRUE(send->isEnabled()) << "the world tab ends the wait";
    hud->releaseChatPanel();
}

// A message that arrives while the player reads back: the rows on screen stay put, unless the view is at the oldest
// end, where it keeps its offset; at the newest end the view stays there.
TEST_F(SocialPanelsTest, AChatMessageMovesTheListOnlyAsFarAsItsPlaceAsks) {
    GameUILayer* hud = GameUILayer::current();
    ASSERT_NE(hud, nullptr);
    player->currentRoom.id = 220292;
    player->worldMessages.clear();
    hud->openChatPanel();
    seconds(0.5f);
    ASSERT_TRUE(hud->chatPanel);
    ChatPanel* chat = hud->chatPanel.get();
    TableView* table = nullptr;
    for (Node* child : chat->getChildren()) {
        if (auto* found = dynamic_cast<TableView*>(child)) table = found;
    }
    ASSERT_NE(table, nullptr);
    const auto receive = [chat](int n) {
        chat->onReceiveMessage(gotyeapi::GotyeMessage{.text = format("Pemra,2002,0,9,100,3,world|line %d", n)}, false);
    };
    for (int n = 0; n < 12; ++n) receive(n);
    ASSERT_TRUE(table->isTouchEnabled());
    EXPECT_EQ(table->getContentOffset().y, 0) << "the newest end follows the new rows";

    const float oldest = table->minContainerOffset().y;
    table->setContentOffset({0, oldest / 2});
    receive(12);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, oldest / 2 - 93) << "the rows on screen stay where they are";

    table->setContentOffset({0, table->minContainerOffset().y});
    const float atOldest = table->getContentOffset().y;
    receive(13);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, atOldest) << "at the oldest end the offset is kept";
    EXPECT_LT(table->minContainerOffset().y, atOldest);
    hud->releaseChatPanel();
}

// An empty list waits for the ranking that the server sends.
TEST_F(SocialPanelsTest, AnEmptyRankingShowsTheListThatArrivesLater) {
    player->worldRankings = {};
    auto* panel = PaiHangPanel::create();
    MainScene::running()->addChild(panel);
    EXPECT_EQ(panel->numberOfCells(nullptr), 0);

    const auto fill = [this](int lines) {
        player->worldRankings[0].assign(lines + 1, PaiHangData{.name = "farmer"});
        EventManager::dispatchEvent(events::kPaiHang);
        frames(1);
    };
    fill(3);
    EXPECT_EQ(panel->numberOfCells(nullptr), 3);
    player->worldRankings = {};
}

TEST_F(SocialPanelsTest, WithoutAchievementsTheBoardListsNothingAndKeepsItsTextsAsTheyStand) {
    const auto kept = player->chengJiuList;
    player->chengJiuList.clear();
    auto* panel = ChengJiuPanel::create();
    MainScene::running()->addChild(panel);
    bool hasTable = false;
    std::vector<std::string> texts;
    for (Node* child : panel->getChildren()) {
        hasTable = hasTable || dynamic_cast<TableView*>(child) != nullptr;
        if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->getString());
    }
    EXPECT_FALSE(hasTable);
    EXPECT_NE(std::ranges::find(texts, CommonTools::getText("renwugeshu")), texts.end());
    EXPECT_NE(std::ranges::find(texts, CommonTools::getText("nongfen")), texts.end());
    player->chengJiuList = kept;
}

// The discount's strike, price, icon and badge go with the discount, and the card then costs its full price.
TEST_F(SocialPanelsTest, AHireDiscountThatEndsWhileTheCardsAreShownTakesItsLooksAndItsPriceAlong) {
    player->tomDiscountState = 1;
    player->diamonds = 100;
    auto* panel = TomBuyPanel::create();
    panel->openPanel();
    seconds(0.5f);
    Node* fiveDays = panel->getChildByName("hire1");
    ASSERT_NE(fiveDays, nullptr);
    for (int tag = 101; tag <= 104; ++tag) EXPECT_NE(fiveDays->getChildByTag(tag), nullptr) << tag;

    player->tomDiscountState = 0;
    EventManager::dispatchEvent(events::kRefreshTomBuyPanel);
    frames(1);
    for (int tag = 101; tag <= 104; ++tag) EXPECT_EQ(fiveDays->getChildByTag(tag), nullptr) << tag;
    tap(fiveDays->convertToWorldSpace(fiveDays->getContentSize().center()));
    frames(1);
    EXPECT_EQ(player->diamonds, 40) << "five days at the full 60 diamonds";
}

// A claim books today once, however often it is tapped, and leads to tomorrow's preview when there is one.
TEST_F(SocialPanelsTest, ADailyClaimBooksTodayOnceAndPreviewsTheNextDay) {
    PanelManager& panels = *PanelManager::getInstance();
    for (const bool withTomorrow : {true, false}) {
        SCOPED_TRACE(withTomorrow);
        const int coins = player->coins;
        EveryDayPanel* daily = EveryDayPanel::create();
        daily->setData(3, {{ItemId::kCoin, 200}},
                       withTomorrow ? EveryDayPanel::Rewards{{ItemId::kCoin, 300}} : EveryDayPanel::Rewards{});
        daily->openPanel();
        seconds(0.5f);
        Button1* claim = nullptr;
        for (Node* child : daily->getChildren()) {
            if (auto* button = dynamic_cast<Button1*>(child)) claim = button;
        }
        ASSERT_NE(claim, nullptr);
        claim->clickCallback(claim);
        claim->clickCallback(claim);
        seconds(2);
        EXPECT_EQ(player->coins, coins + 200);
        auto* preview = dynamic_cast<EveryDayPanel*>(panels.topPanel.get());
        ASSERT_EQ(preview != nullptr, withTomorrow);
        if (preview) {
            EXPECT_EQ(preview->day, 4);
        }
        panels.closeAllPanel();
        seconds(0.5f);
    }
}

}  // namespace
