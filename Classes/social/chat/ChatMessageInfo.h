#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The sender's card in front of every chat text: "name,id,0,level,decoration,head,target|".
struct ChatHeader {
    static constexpr std::string_view kWorld = "world";

    std::string name;
    std::string id;
    std::string level;
    std::string decoration;
    std::string head;
    std::string target;  // "world", or the receiver's name and id

    static ChatHeader parse(std::string_view header);
    /// The target of a whisper.
    static std::string whisperTarget(std::string_view name, std::string_view id);
    std::string toText() const;

    bool isWorld() const { return target == kWorld; }
    std::string receiverName() const;
    std::string receiverId() const;
    std::string headPicture() const;
};

/// One message of a chat history.
struct ChatMessageInfo {
    std::string header;  // ends with "|"
    std::string text;

    /// Nothing for a message without "|".
    static std::optional<ChatMessageInfo> parse(std::string_view message);
    bool isWorld() const { return ChatHeader::parse(header).isWorld(); }
    /// Puts the message at the front of a history, and drops the oldest when that has grown too long.
    void addTo(std::vector<ChatMessageInfo>& history) const;
};
