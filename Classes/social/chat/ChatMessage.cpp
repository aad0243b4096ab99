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
    bubble->setContentSize({content.width + kBubblePadding.width,
                            std::max(bubble->getOriginalSize().height, content.height + kBubblePadding.height)});
    return bubble;
}
}  // namespace

float ChatMessage::heightOf(const ChatMessageInfo& info) {
    const float width = Label::create(info.text, kTextFont, kFontSize)->getContentSize().width;
    const ChatHeader sender = ChatHeader::parse(info.header);
    const int lines = static_cast<int>(std::ceil(width / kTextWidth)) + 1 + (sender.isWorld() && !isOwn(sender));
    return lines > kShortRowLines ? 23.0f * lines + 10 : kShortRowHeight;
}

bool ChatMessage::init(const ChatMessageInfo& info, ChatPanel* panel) {
    Label* text =
        ui::addLabel(this, info.text, {}, {.size = kFontSize, .color = {31, 36, 42}, .anchor = anchor::kLeft});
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
    bubble->setPositionX(oneLine ? 350 - bubble->getContentSize().width / 2 : 190);
    addHead(sender, 420, text, bubble->getContentSize().height);
}

void ChatMessage::layOutOther(const ChatHeader& sender, Label* text, ChatPanel* panel) {
    constexpr float kTextLeft = 116;
    Label* name =
        ui::addLabel(this, sender.name + "(" + sender.id + ")" + (sender.isWorld() ? "说:" : "对你说:"), {},
                     {.size = kFontSize, .color = {90, 121, 126}, .anchor = anchor::kLeft, .maxWidth = kTextWidth});
    const Size nameSize = name->getBoundingBox().size;
    const Size textSize = text->getContentSize();
    name->setPosition(kTextLeft, textSize.height / 2);
    text->setPosition(kTextLeft, -nameSize.height / 2);
    const Size content{std::max(nameSize.width, textSize.width), nameSize.height + textSize.height};
    NineSlice* bubble = addBubble(this, "ui_hd_2036_7.png", content);
    bubble->setPositionX(kTextLeft - 5 + content.width / 2);

    Sprite* head = addHead(sender, 48, text, bubble->getContentSize().height);
    head->setName("sender" + sender.id);
    ui::onTap(head, [panel, sender] { panel->openPlayerInfoPanel(sender); }, {.swallows = false});
}
