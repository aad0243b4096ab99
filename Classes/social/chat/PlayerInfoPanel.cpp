/*
 * Builds a card from the header of a chat message, showing the sender's head, name and decoration,
 * with one button for whispering and one for visiting. Both buttons work on the copy of the header
 * taken in init. Whispering hands name and id to the chat panel and closes the card. Visiting
 * first checks level, secret garden and current farm, and on success closes the card and the chat.
 */
#include "social/chat/PlayerInfoPanel.h"

#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "social/SocialUi.h"
#include "social/chat/ChatPanel.h"

namespace {
constexpr Size kCardSize{421, 226};
constexpr Size kButtonSize{155, 50};
// The lowest level that may visit: 6 is refused, 7 passes.
constexpr int kFirstVisitingLevel = 7;
}  // namespace

bool PlayerInfoPanel::init(const ChatHeader& sender, ChatPanel* chat) {
    sender_ = sender;
    chat_ = chat;
    setSize(static_cast<int>(kCardSize.width), static_cast<int>(kCardSize.height));
    changeBG(CommonTools::add9ScaleSprite("ui_hd_21.png", 0, 0));
    setCloseBtn();
    // The card lies on the HUD beside the chat and lets the farm be touched around it until it is closed.
    touchListener->remove();
    closeOnOutsideTouch = false;
    ui::addPicture(this, sender.headPicture(), {-115, 30});
    constexpr ui::TextStyle kValue = ui::style(kTextFont, 20, colors::kWhite);
    ui::addPicture(this, "ui_hd_2033.png", {75, 30});
    ui::addLabel(this, "农 场", {-2, 30}, ui::style(kTextFont, 26, {254, 244, 226}));
    ui::addLabel(this, sender.name, {109, 30}, kValue);
    ui::addPicture(this, "ui_hd_2033.png", {75, -20});
    ui::addPicture(this, "ui_decorate.png", {-1, -21});
    ui::addLabel(this, sender.decoration, {109, -20}, kValue);
    addAction("ui_hd_2026_2.png", "私   聊", {-110, -75}, [this] { startWhisperChat(); });
    addAction("ui_hd_2026_3.png", "访   问", {110, -75}, [this] { enterPlayerHome(); });
    return true;
}

void PlayerInfoPanel::addAction(std::string_view picture, std::string_view caption, Point at,
                                std::function<void()> onTap) {
    ControlButton* button = ui::addSliceButton(this, picture, kButtonSize, at, std::move(onTap));
    ui::addLabel(button, caption, kButtonSize.center(),
                 ui::style(kTextFont, 24, colors::kWhite).outlined({9, 95, 154}, 1));
}

void PlayerInfoPanel::startWhisperChat() {
    // With no chat left to switch, the tap just closes the card.
    if (chat_) chat_->enterWhisperChannel(ChatHeader::whisperTarget(sender_.name, sender_.id));
    closePanel();
}

void PlayerInfoPanel::enterPlayerHome() {
    auto* player = PlayerDataManager::getInstance();
    // The header carries the id as text, while the owner check and the visit need a number.
    const int id = leadingInt(sender_.id);
    // A failed check shows its tip and returns, which leaves the card and the chat open.
    if (player->level < kFirstVisitingLevel) return social::showTipText("7 级以下不可以访问其他人的农场哦！");
    if (player->inSecretGarden) return social::showTipText("在秘密花园里时不可以访问其他人的农场哦！");
    if (MapDataManager::getInstance()->ownerId == id)
        return social::showTipText("已经在" + sender_.name + "的农场啦！");
    player->gotoPlayerHome(id);
    closePanel();
    if (chat_) chat_->closePanel();
}
