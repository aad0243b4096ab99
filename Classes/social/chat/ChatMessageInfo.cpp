/*
 * Reads and writes the plain-text header that travels in front of each chat text, and keeps the
 * message histories short. Sending builds a header with toText; receiving splits the message at
 * the first bar and parses the header again, so parse and toText must agree on the order of
 * fields.
 */
#include "social/chat/ChatMessageInfo.h"

#include <algorithm>

#include "data/TextFields.h"

namespace {
constexpr size_t kHistoryLimit = 50;
constexpr size_t kHistoryKept = 49;
constexpr int kHeadCount = 10;

// The format has no escapes, so a separator in a name would shift the fields after it.
std::string withoutSeparators(std::string_view name) {
    std::string safe(name);
    std::ranges::replace_if(
        safe, [](char letter) { return letter == ',' || letter == '|'; }, ' ');
    return safe;
}
}  // namespace

ChatHeader ChatHeader::parse(std::string_view header) {
    header = header.substr(0, header.find('|'));
    ChatHeader card;
    std::string fixedDigit;
    // Six fields end at a comma and whatever remains is the target, which may hold a comma itself:
    // "Ann,12,0,5,30,3,Bob,77|" gives the target "Bob,77". A header that is too short leaves the
    // later fields empty.
    for (std::string* field : {&card.name, &card.id, &fixedDigit, &card.level, &card.decoration, &card.head}) {
        const size_t comma = header.find(',');
        if (comma == std::string_view::npos) break;
        *field = header.substr(0, comma);
        header.remove_prefix(comma + 1);
    }
    card.target = header;
    return card;
}

std::string ChatHeader::whisperTarget(std::string_view name, std::string_view id) {
    return withoutSeparators(name) + "," + std::string(id);
}

std::string ChatHeader::toText() const {
    return withoutSeparators(name) + "," + id + ",0," + level + "," + decoration + "," + head + "," + target + "|";
}

std::string ChatHeader::receiverName() const { return target.substr(0, target.find(',')); }

std::string ChatHeader::receiverId() const {
    const size_t comma = target.find(',');
    return comma == std::string::npos ? "" : target.substr(comma + 1);
}

std::string ChatHeader::headPicture() const {
    // Three or more characters count as 0. Numbers outside 1 to 10 also fall back to picture 0, so
    // 10 is kept and 11 is not.
    const int number = head.size() < 3 ? leadingInt(head) : 0;
    return "ui_hd_1043_" + std::to_string(number >= 1 && number <= kHeadCount ? number : 0) + ".png";
}

std::optional<ChatMessageInfo> ChatMessageInfo::parse(std::string_view message) {
    const size_t bar = message.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    return ChatMessageInfo{std::string(message.substr(0, bar + 1)), std::string(message.substr(bar + 1))};
}

void ChatMessageInfo::addTo(std::vector<ChatMessageInfo>& history) const {
    history.insert(history.begin(), *this);
    // The 51st message cuts the history to 49, so two old ones go at once.
    if (history.size() > kHistoryLimit) history.resize(kHistoryKept);
}
