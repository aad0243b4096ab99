/*
 * Runs the chat window: two tabs over two histories, an input row, and the sending and receiving
 * of messages through GotyeAPI. Outgoing text gets a header in front, and is filed in a history
 * only when the kit reports it as sent; incoming text is parsed, checked for its receiver and
 * filed the same way. The histories belong to PlayerDataManager, so they outlive the panel. The
 * panel takes over listening from the HUD and must give it back when it leaves.
 */
#include "social/chat/ChatPanel.h"

#include "chat/GotyeAPI.h"
#include "component/PanelManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "hud/GameUILayer.h"
#include "social/SocialUi.h"
#include "social/chat/ChatMessage.h"
#include "social/chat/PlayerInfoPanel.h"

using gotyeapi::GotyeAPI;
using gotyeapi::GotyeMessage;

namespace {
constexpr Size kPanelSize{482, 576};
constexpr Size kListSize{ChatMessage::kWidth, 484};
constexpr Point kCardAt{712, 464};
constexpr size_t kMaxLetters = 40;
constexpr size_t kMaxBytes = 120;
constexpr Color kWaitingColor{130, 130, 130};
constexpr Color kNoTargetColor{150, 150, 150};

Action slideTo(Point position) { return act::easeExponentialOut(act::moveTo(0.2f, position)); }

// Built anew for each use, so a message carries the player's level, name and head as they are when
// it is sent.
ChatHeader ownHeader(std::string_view target) {
    const auto* player = PlayerDataManager::getInstance();
    return {.name = player->playerName,
            .id = std::to_string(player->playerId),
            .level = std::to_string(player->level),
            .decoration = std::to_string(player->decorationValue),
            .head = std::to_string(player->headInfo.headNumber),
            .target = std::string(target)};
}
}  // namespace

std::vector<ChatMessageInfo>& ChatPanel::historyOf(Channel channel) {
    auto* player = PlayerDataManager::getInstance();
    // Returns a reference into the player's data: what file() adds here is still there when the
    // chat is opened again.
    return channel == kWorld ? player->worldMessages : player->whisperMessages;
}

bool ChatPanel::init() {
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    changeBG(CommonTools::add9ScaleSprite("ui_hd_21.png", 0, 0));
    setCloseBtn();
    closeButton->setVisible(false);
    closeButton->setEnabled(false);
    closeOnOutsideTouch = false;
    popIn = false;
    room_ = PlayerDataManager::getInstance()->currentRoom;

    // The order matters: the table's place depends on the height of the send button, and
    // enterChannel uses the input row, the table and both tabs.
    addInputRow();
    const float bottom = -kPanelSize.height / 2;
    table_ = add(TableView::create(this, kListSize),
                 {-kListSize.width / 2, sendButton_->getContentSize().height + 30 + bottom});
    addTab(kWorld, "世界", -170);
    addTab(kWhisper, "密语", -68);
    enterChannel(kWorld);
    GotyeAPI::getInstance()->addListener(*this);
    return true;
}

void ChatPanel::addInputRow() {
    const float bottom = -kPanelSize.height / 2;
    input_ = add(EditBox::create({386, 50}, "ui_hd_2035.png"), {-32, bottom + 42});
    input_->setName("chat_input");
    input_->setMaxLength(kMaxLetters);
    input_->setFont(kTextFont, 24);
    input_->setFontColor(colors::kWhite);
    input_->setPlaceholderColor(colors::kWhite);
    input_->setInputMode(EditBox::InputMode::SingleLine);
    input_->setReturnType(EditBox::ReturnType::Done);
    sendButton_ = ui::addButton(this, "ui_hd_2032_0.png", {kPanelSize.width / 2 - 42, bottom + 40},
                                [this] { sendTextMessage(); });
    sendButton_->setName("chat_send");
    sendButton_->setCascadeColor(true);
    ui::addPicture(sendButton_, "ui_hd_2032_2.png", sendButton_->getContentSize().center() + Point{0, 3});
    targetLabel_ = ui::addLabel(this, "", {0, bottom + 80}, ui::style(kTextFont, 16, {167, 113, 176}));
}

void ChatPanel::addTab(Channel channel, std::string_view caption, float x) {
    ControlButton* tab = ui::addButton(this, "ui_hd_2034_0.png", {x, kPanelSize.height / 2 + 20}, [this, channel] {
        channel == kWorld ? enterWorldChannel() : enterWhisperChannel();
    });
    tab->setName(format("tab%d", channel));
    tab->setZoomOnTouchDown(false);
    tab->setCascadeColor(true);
    ui::addLabel(tab, caption, tab->getContentSize().center(), ui::style(kTextFont, 24, {167, 116, 63}));
    tabs_[channel] = tab;
}

void ChatPanel::onEnter() {
    Panel::onEnter();
    touchListener->remove();  // the farm stays usable beside the chat
    // Positions mean the panel's middle, so it starts with its right edge at x = 0, just out of
    // view, and slides in by its full width of 482.
    setPosition(-kPanelSize.width / 2, kPanelSize.height / 2);
    runAction(slideTo(kPanelSize.center()));
    after(0, [] { PanelManager::getInstance()->anyOpen = false; });

    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    hud->isChatOpen = true;
    if (!hud->chatButton) return;
    // The button travels with the panel's edge, 481 to the right of its home, and its icon is
    // turned to face the other way. handBackToHud undoes both.
    hud->chatButton->runAction(slideTo(hud->chatButtonHome() + Point{kPanelSize.width - 1, 0}));
    hud->chatIcon->setRotationSkewY(180);
}

void ChatPanel::onExit() {
    handBackToHud();
    Panel::onExit();
}

void ChatPanel::closePanel() {
    GameUILayer* hud = GameUILayer::current();
    // handBackToHud clears hud->chatPanel, so a second call to close ends here.
    if (!hud || !hud->chatPanel) return;
    handBackToHud();
    std::erase(PanelManager::getInstance()->panelStack, this);
    PanelManager::getInstance()->setClose(this);
    removeFromParent();
}

// However the panel goes, the HUD must listen again, or messages are lost.
void ChatPanel::handBackToHud() {
    // Called from both closePanel and onExit. The second time the HUD no longer points to this
    // panel, so the check below returns before the HUD is added as a listener again. The same
    // check leaves the HUD alone if it holds a different chat panel.
    GotyeAPI::getInstance()->removeListener(*this);
    GameUILayer* hud = GameUILayer::current();
    if (!hud || hud->chatPanel.get() != this) return;
    GotyeAPI::getInstance()->addListener(*hud);
    hud->isChatOpen = false;
    hud->chatPanel.reset();
    if (!hud->chatButton) return;
    // A slide still running would carry the button away again after it has been put back.
    hud->chatButton->stopAllActions();
    hud->chatButton->setPosition(hud->chatButtonHome());
    hud->chatIcon->setRotationSkewY(0);
}

void ChatPanel::enterWhisperChannel(const std::string& target) {
    // Set first, because enterChannel reads it for the label and to decide whether there is
    // somebody to write to.
    whisperTarget_ = target;
    enterChannel(kWhisper);
    if (!sendButton_->isEnabled()) setSendEnabled(true, kNoTargetColor);
}

// Switches everything that depends on the channel: tabs, receiver label, send button, placeholder
// and list. A half-written text is dropped, so it can't go to the wrong channel.
void ChatPanel::enterChannel(Channel channel) {
    channel_ = channel;
    // The tab not shown is drawn over the other; the whisper's tab is the world's mirrored.
    for (Channel tab : {kWorld, kWhisper}) {
        // The tab in view is the disabled one. onReceiveMessage relies on this to tell whether a
        // message has arrived out of sight.
        tabs_[tab]->setEnabled(tab != channel);
        tabs_[tab]->setZOrder(tab != channel ? 1 : 0);
        CommonTools::setButtonStat(tabs_[tab], tab == channel ? "ui_hd_2034_0.png" : "ui_hd_2034_1.png");
        tabs_[tab]->getBackground()->setScaleX(tab == kWhisper ? -1 : 1);
    }
    // Ends the blinking that onReceiveMessage starts for unseen messages.
    tabs_[channel]->stopAllActions();

    const bool whispering = channel == kWhisper && !whisperTarget_.empty();
    // Serves only to split the target into name and id for the label.
    const ChatHeader header = ownHeader(whisperTarget_);
    targetLabel_->setString(whispering ? "对 " + header.receiverName() + "(" + header.receiverId() + ")" + " 说:" : "");
    if (channel == kWhisper) {
        // Puts the label's left edge where the input row begins: with an input of 386, a button of
        // 84 and a label of 100, the middle is at -185 and the left edge at -235, half of 470.
        targetLabel_->setPositionX((targetLabel_->getContentSize().width - input_->getContentSize().width -
                                    sendButton_->getContentSize().width) /
                                   2);
    }
    // The world's tab brings a waiting button back; the whisper's tab only greys it out when there is nobody to talk
    // to.
    if (channel == kWorld && !sendButton_->isEnabled()) setSendEnabled(true, kNoTargetColor);
    if (channel == kWhisper && whisperTarget_.empty()) setSendEnabled(false, kNoTargetColor);
    input_->setPlaceholder(channel == kWorld ? "有什么想分享给大家?(最多 40 个字)" : "有什么想告诉朋友?(最多 40 个字)");
    input_->setText("");
    reloadList();
}

void ChatPanel::setSendEnabled(bool enabled, Color disabledColor) {
    sendButton_->setEnabled(enabled);
    sendButton_->setColor(enabled ? colors::kWhite : disabledColor);
}

const char* ChatPanel::refusalOf(const std::string& text) {
    if (text.empty()) return "还没有输入任何文字哦";
    // size() counts bytes, not letters. A Chinese character takes three bytes in UTF-8, so 40 of
    // them make 120 and just pass.
    if (text.size() > kMaxBytes) return "输入的信息太长啦，最多只可以输入 40 个字哦";
    return CommonTools::haveMin(text) ? "输入的文字含有敏感字眼哦" : nullptr;
}

void ChatPanel::sendTextMessage() {
    // A refused text stays in the field for the player to correct.
    if (const char* refusal = refusalOf(input_->getText())) return social::showTipText(refusal);
    // The header names the receiver even though the kit is told separately where to send, because
    // the receiving side sorts messages by it. A world message reads like
    // "Ann,12,0,5,30,3,world|hello".
    const ChatHeader header = ownHeader(channel_ == kWorld ? ChatHeader::kWorld : whisperTarget_);
    const std::string text = header.toText() + input_->getText();
    GotyeAPI::getInstance()->sendMessage(
        channel_ == kWorld ? GotyeMessage::createTextMessage(room_, text)
                           : GotyeMessage::createTextMessage(gotyeapi::GotyeUser{header.receiverId()}, text));
    // The button stays off until onSendMessage reports back, or until a change of channel turns it
    // on.
    setSendEnabled(false, kWaitingColor);
    input_->setText("");
}

void ChatPanel::onSendMessage(int status, const GotyeMessage& message) {
    // Comes before the status check, so a failed message does not leave the button off.
    setSendEnabled(true, kNoTargetColor);
    if (status != gotyeapi::kStatusOk) return social::showTipText("消息发送失败...");
    if (const auto info = ChatMessageInfo::parse(message.text)) file(*info);
}

void ChatPanel::onReceiveMessage(const GotyeMessage& message, bool) {
    const auto info = ChatMessageInfo::parse(message.text);
    if (!info) return;
    const ChatHeader header = ChatHeader::parse(info->header);
    // Whispers meant for another player id are dropped; messages to the world need no such check.
    if (!header.isWorld() && leadingInt(header.receiverId()) != PlayerDataManager::getInstance()->playerId) return;
    file(*info);

    ControlButton* tab = tabs_[header.isWorld() ? kWorld : kWhisper];
    // Only a tab out of view blinks, and a blink already running is not doubled by the next
    // message.
    if (!tab->isEnabled() || tab->getRunningActionCount() > 0) return;
    tab->runAction(
        act::repeatForever(act::sequence(act::tintTo(0.7f, colors::kWhite), act::tintTo(0.7f, {200, 200, 200}))));
}

// A player who has scrolled back, but not to the oldest end, keeps the rows on screen where they are; at the oldest
// end the view keeps its offset.
void ChatPanel::file(const ChatMessageInfo& info) {
    const Channel channel = info.isWorld() ? kWorld : kWhisper;
    info.addTo(historyOf(channel));
    // The message is stored all the same; enterChannel loads it when its tab is opened.
    if (channel != channel_) return;
    const float scrolledTo = table_->getContentOffset().y;
    // An offset of 0 is the newest end and scrolling back makes it negative. At the newest end, or
    // when the list is too short to scroll, the new message is simply shown.
    if (!table_->isTouchEnabled() || scrolledTo >= 0) return reloadList();
    if (scrolledTo <= table_->minContainerOffset().y) return table_->reloadKeepingOffset();
    table_->reloadData();
    // The new row pushes the older ones up by its own height, so the offset goes down by as much:
    // from -200 with a row of 93 to -293. The limit is read after the reload, since the content's
    // height has changed by then.
    table_->setContentOffset({0, std::max(scrolledTo - ChatMessage::heightOf(info), table_->minContainerOffset().y)});
}

void ChatPanel::reloadList() {
    table_->reloadData();
    // Dragging is allowed only once the rows fill the list's height of 484; file() uses this
    // switch to recognise a short list.
    table_->setTouchEnabled(table_->getContentSize().height >= kListSize.height);
    table_->setContentOffset({});
}

int ChatPanel::numberOfCells(TableView*) { return static_cast<int>(historyOf(channel_).size()); }

Size ChatPanel::cellSizeAt(TableView* table, int index) {
    // An index past the end gets height 0 instead of reading outside the history, which can shrink
    // when addTo trims it.
    return {ChatMessage::kWidth, index < numberOfCells(table) ? ChatMessage::heightOf(historyOf(channel_)[index]) : 0};
}

TableCell* ChatPanel::cellAt(TableView* table, int index) {
    TableCell* cell = table->dequeueCell();
    if (!cell) cell = TableCell::create();
    cell->removeAllChildren();
    if (index >= numberOfCells(table)) return cell;
    // A ChatMessage is placed by the middle of its left edge, hence half the row's height: 74 for
    // a row of 148.
    cell->add(ChatMessage::create(historyOf(channel_)[index], this), {0, cellSizeAt(table, index).height / 2});
    return cell;
}

void ChatPanel::openPlayerInfoPanel(const ChatHeader& sender) {
    // One card at a time: an earlier one is closed before the next opens. The card is added to the
    // HUD, not to this panel, so its position is counted from the HUD.
    if (card_) card_->closePanel();
    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    card_ = PlayerInfoPanel::create(sender, this);
    card_->setPosition(kCardAt);
    CommonTools::addChildByZ(hud, card_);
}
