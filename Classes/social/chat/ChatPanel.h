#pragma once

#include "chat/ChatTypes.h"
#include "component/Panel.h"
#include "social/chat/ChatMessageInfo.h"

class PlayerInfoPanel;

/// The chat window at the left edge: the world's room, and whispers. While it is open it hears the chat kit in the
/// HUD's place.
class ChatPanel : public Panel, public TableDataSource, public gotyeapi::GotyeDelegate {
public:
    static ChatPanel* create() { return make<ChatPanel>(); }
    bool init();
    void onEnter() override;
    void onExit() override;
    void closePanel() override;

    /// The tabs.
    void enterWorldChannel() { enterChannel(kWorld); }
    void enterWhisperChannel() { enterChannel(kWhisper); }
    /// Starts whispering to a player, given as name and id.
    void enterWhisperChannel(const std::string& target);
    void openPlayerInfoPanel(const ChatHeader& sender);
    /// The tip that says why a text is not sent, or null for a good one.
    static const char* refusalOf(const std::string& text);

    void onReceiveMessage(const gotyeapi::GotyeMessage& message, bool downloadMedia) override;
    void onSendMessage(int status, const gotyeapi::GotyeMessage& message) override;

    int numberOfCells(TableView*) override;
    Size cellSizeAt(TableView* table, int index) override;
    TableCell* cellAt(TableView* table, int index) override;

private:
    enum Channel { kWorld, kWhisper };

    static std::vector<ChatMessageInfo>& historyOf(Channel channel);
    void addInputRow();
    void addTab(Channel channel, std::string_view caption, float x);
    void enterChannel(Channel channel);
    void setSendEnabled(bool enabled, Color disabledColor);
    void sendTextMessage();
    void file(const ChatMessageInfo& info);
    void reloadList();
    void handBackToHud();

    Channel channel_ = kWorld;
    gotyeapi::GotyeRoom room_;  // the world's room as it was entered when the panel opened
    std::string whisperTarget_;
    std::array<ControlButton*, 2> tabs_{};
    EditBox* input_ = nullptr;
    ControlButton* sendButton_ = nullptr;
    Label* targetLabel_ = nullptr;
    TableView* table_ = nullptr;
    Weak<PlayerInfoPanel> card_;
};
