#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the chat layer and the chat relay say to each other over TCP: a packet a line, its fields parted by tabs.
/// A backslash escapes itself, a tab ("\t") and a line feed ("\n").
///
///     to the relay                    its answer
///     login USER                      login STATUS
///     rooms                           rooms ID NAME ID NAME ...
///     enter ROOM                      enter STATUS ROOM
///     say ROOM TEXT                   sent STATUS         the room's other members get: said SENDER ROOM TEXT
///     whisper USER TEXT               sent STATUS         that user gets: whispered SENDER TEXT
namespace chat_relay {

inline constexpr uint16_t kPort = 12020;
inline constexpr size_t kMaxLineBytes = 4096;

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kRoomFull = 34;

using Packet = std::vector<std::string>;

inline std::string encode(const Packet& packet) {
    std::string line;
    for (const std::string& field : packet) {
        if (&field != &packet.front()) line += '\t';
        for (const char c : field) {
            if (c == '\\' || c == '\t' || c == '\n') line += '\\';
            line += c == '\t' ? 't' : c == '\n' ? 'n' : c;
        }
    }
    return line + '\n';
}

/// Takes the first whole line off `received`. A peer that has sent `kMaxLineBytes` without one should be dropped.
inline std::optional<Packet> takePacket(std::string& received) {
    const size_t end = received.find('\n');
    if (end == std::string::npos) return std::nullopt;
    Packet packet(1);
    for (size_t i = 0; i < end; ++i) {
        if (received[i] == '\t') {
            packet.emplace_back();
        } else if (received[i] == '\\' && i + 1 < end) {
            const char c = received[++i];
            packet.back() += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            packet.back() += received[i];
        }
    }
    received.erase(0, end + 1);
    return packet;
}

}  // namespace chat_relay
