#pragma once

#include "Prelude.h"
#include "social/chat/ChatMessageInfo.h"

class ChatPanel;

/// One row of the chat, placed by the middle of its left edge: a head and a speech bubble.
class ChatMessage : public Node {
public:
    static constexpr float kWidth = 468;

    static ChatMessage* create(const ChatMessageInfo& info, ChatPanel* panel) { return make<ChatMessage>(info, panel); }
    bool init(const ChatMessageInfo& info, ChatPanel* panel);
    static float heightOf(const ChatMessageInfo& info);

private:
    Sprite* addHead(const ChatHeader& sender, float x, const Label* text, float bubbleHeight);
    void layOutOwn(const ChatHeader& sender, Label* text);
    void layOutOther(const ChatHeader& sender, Label* text, ChatPanel* panel);
};
