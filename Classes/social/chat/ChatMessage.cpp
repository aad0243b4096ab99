/*
 * Lays out one chat row and tells in advance how high it will be. The header in front of the text
 * decides the side: the player's own messages go to the right, those of others to the left with a
 * name line and a head that can be tapped. heightOf runs without building a row, so it estimates
 * the line count from the same font and wrap width that init uses; these must change together.
 */
#include "social/chat/ChatMessage.h"

#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "social/chat/ChatPanel.h"

namespace {
constexpr float kFontSize = 18;
constexpr float kTextWidth = 320;
constexpr float kShortRowHeight = 93;
constexpr int kShortRowLines = 5;
constexpr float kHeadScale = 0.6f;
constexpr Size kBubblePadding{40, 20};

bool isOwn(const ChatHeader& sender) { return leadingInt(sender.id) == PlayerDataManager::getInstance()->playerId; }

NineSlice* addBubble(Node* row, std::string_view picture, Size content) {
    NineSlice* bubble = row->add(NineSlice::create(picture), {}, -1);
    // The bubble is never lower than its picture: a text of 100 by 20 asks for 140 by 40, and a
    // picture 50 high makes that 140 by 50.
    bubble->setContentSize({content.width + kBubblePadding.width,
                            std::max(bubble->getOriginalSize().height, content.height + kBubblePadding.height)});
    return bubble;
}
}  // namespace

float ChatMessage::heightOf(const ChatMessageInfo& info) {
    const float width = Label::create(info.text, kTextFont, kFontSize)->getContentSize().width;
    const ChatHeader sender = ChatHeader::parse(info.header);
    // Counts the wrapped lines, one spare, and one more for a world message from somebody else. A
    // width of 700 from another player gives 3 + 1 + 1 = 5 lines and the short height; 1000 gives
    // 6 lines and 23 * 6 + 10 = 148.
    const int lines = static_cast<int>(std::ceil(width / kTextWidth)) + 1 + (sender.isWorld() && !isOwn(sender));
    return lines > kShortRowLines ? 23.0f * lines + 10 : kShortRowHeight;
}

bool ChatMessage::init(const ChatMessageInfo& info, ChatPanel* panel) {
    Label* text =
        ui::addLabel(this, info.text, {}, ui::style(kTextFont, kFontSize, {31, 36, 42}).anchored(anchor::kLeft));
    // Only a long text gets a fixed width, so the bubble of a short one stays narrow.
    if (text->getContentSize().width > kTextWidth) text->setDimensions({kTextWidth, 0});
    const ChatHeader sender = ChatHeader::parse(info.header);
    if (isOwn(sender)) {
        layOutOwn(sender, text);
    } else {
        layOutOther(sender, text, panel);
    }
    return true;
}

Sprite* ChatMessage::addHead(const ChatHeader& sender, float x, const Label* text, float bubbleHeight) {
    Sprite* head = ui::addPicture(this, sender.headPicture(), {x, 0}, kHeadScale);
    // Lines up the top of the head with the top of the bubble: for a bubble 100 high and a head of
    // 60, y is 20 and both end at 50.
    if (text->getLineCount() >= 3) head->setPositionY((bubbleHeight - head->getBoundingBox().size.height) / 2);
    return head;
}

void ChatMessage::layOutOwn(const ChatHeader& sender, Label* text) {
    // A one-line text and its bubble keep to the right, next to the head.
    const Size size = text->getContentSize();
    const bool oneLine = text->getLineCount() <= 1;
    text->setPositionX(oneLine ? 340 - size.width : 180 - size.width / 2);
    NineSlice* bubble = addBubble(this, "ui_hd_2036_6.png", size);
    bubble->setScaleX(-1);
    // A one-line text 200 wide runs from 140 to 340; its bubble of 240 is centred at 230 and ends
    // at 350.
    bubble->setPositionX(oneLine ? 350 - bubble->getContentSize().width / 2 : 190);
    addHead(sender, 420, text, bubble->getContentSize().height);
}

void ChatMessage::layOutOther(const ChatHeader& sender, Label* text, ChatPanel* panel) {
    Label* name = ui::addLabel(this, sender.name + "(" + sender.id + ")" + (sender.isWorld() ? "说:" : "对你说:"), {},
                               ui::style(kTextFont, kFontSize, {90, 121, 126}).anchored(anchor::kLeft));
    const Size nameSize = name->getContentSize();
    const Size textSize = text->getContentSize();
    const Size content{std::max(nameSize.width, textSize.width), nameSize.height + textSize.height};
    NineSlice* bubble = addBubble(this, "ui_hd_2036_7.png", content);

    // The head at the left edge; the name line over the text, both a little right of the head.
    Sprite* head = addHead(sender, 0, text, bubble->getContentSize().height);
    const float headWidth = head->getBoundingBox().size.width;
    // The head's width is known only once it exists, so it is created at 0 and moved here. A head
    // 60 wide sits at 35, and the text starts at 90.
    head->setPositionX(5 + headWidth / 2);
    const float textLeft = headWidth + 30;
    // Name and text are stacked around the row's middle: with heights 20 and 60 the name is
    // centred at 30 and the text at -10, filling -40 to 40.
    name->setPosition(textLeft, textSize.height / 2);
    text->setPosition(textLeft, -nameSize.height / 2);
    bubble->setPositionX(textLeft - 5 + content.width / 2);
    head->setName("sender" + sender.id);
    // The lambda keeps its own copy of the sender, as the header parsed in init is gone by the
    // time of a tap. Touches are not swallowed, so the list under the head can still be dragged.
    ui::onTap(head, [panel, sender] { panel->openPlayerInfoPanel(sender); }, {.swallows = false});
}
