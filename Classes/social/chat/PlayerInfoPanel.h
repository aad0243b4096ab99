/*
 * Declares the card that acts for the sender of a chat message; create passes the header and the
 * chat on to init.
 */
#pragma once

#include "component/Panel.h"
#include "social/chat/ChatMessageInfo.h"

class ChatPanel;

/// The small card of a chat message's sender: whisper, or visit.
class PlayerInfoPanel : public Panel {
public:
    static PlayerInfoPanel* create(const ChatHeader& sender, ChatPanel* chat) {
        return make<PlayerInfoPanel>(sender, chat);
    }
    bool init(const ChatHeader& sender, ChatPanel* chat);
    void closePanel() override { removeFromParent(); }

private:
    void addAction(std::string_view picture, std::string_view caption, Point at, std::function<void()> onTap);
    void startWhisperChat();
    void enterPlayerHome();

    ChatHeader sender_;
    // Weak, so the card does not keep the chat alive.
    Weak<ChatPanel> chat_;
};
