/*
 * Runs a chat in which a member logs in, enters one room at a time and talks to that room or to a
 * named user. Received bytes are cut into packets, and each packet is handled by its verb and
 * number of fields. A handler that returns false ends the connection. Members reach one another
 * through the relay's set, which holds plain pointers and owns nobody.
 */
#include "server/link/ChatRelay.h"

#include <algorithm>

#include "chat/RelayProtocol.h"

namespace server {
namespace {

using chat_relay::Packet;

constexpr std::string_view kRooms[] = {"13439", "220292", "350208"};

std::string status(bool succeeded) { return std::to_string(succeeded ? chat_relay::kOk : chat_relay::kFailed); }

}  // namespace

// The relay must outlive its members, since onClosed() still uses it.
class ChatRelay::Member : public Connection {
public:
    Member(asio::ip::tcp::socket socket, ChatRelay& relay) : Connection(std::move(socket)), relay_(relay) {}

private:
    void onBytes(std::string_view bytes) override {
        received_ += bytes;
        // One read may hold several packets or part of one; an unfinished rest waits in received_.
        while (const std::optional<Packet> packet = chat_relay::takePacket(received_)) {
            if (!handle(*packet)) return close();
        }
        // What is left here is an incomplete line, so this bounds the memory a peer can claim.
        if (received_.size() >= chat_relay::kMaxLineBytes) close();
    }
    void onClosed() override { relay_.members_.erase(this); }

    bool handle(const Packet& packet) {
        const auto is = [&packet](std::string_view verb, size_t fields) {
            return packet[0] == verb && packet.size() == fields + 1;
        };
        if (is("login", 1)) return logIn(packet[1]);
        // Until a name is set, login is the one verb accepted.
        if (user_.empty()) return false;
        if (is("rooms", 0)) return listRooms();
        if (is("enter", 1)) return enter(packet[1]);
        if (is("say", 2)) return say(packet[1], packet[2]);
        return is("whisper", 2) && whisper(packet[1], packet[2]);
    }

    bool logIn(const std::string& user) {
        user_ = user;
        relay_.members_.insert(this);
        return send({"login", status(!user.empty())});
    }

    bool listRooms() {
        Packet list{"rooms"};
        for (const std::string_view room : kRooms) list.insert(list.end(), {std::string(room), "World"});
        return send(list);
    }

    bool enter(const std::string& room) {
        const bool known = std::ranges::count(kRooms, room) > 0;
        if (known) room_ = room;
        return send({"enter", status(known), room});
    }

    bool say(const std::string& room, const std::string& text) {
        const bool inRoom = !room.empty() && room == room_;
        // Sending may close a slow member, but close() does not call onClosed(), so the set does
        // not change during this loop.
        for (Member* member : relay_.members_) {
            if (inRoom && member != this && member->room_ == room) member->send({"said", user_, room, text});
        }
        return send({"sent", status(inRoom)});
    }

    bool whisper(const std::string& user, const std::string& text) {
        for (Member* member : relay_.members_) {
            if (member->user_ == user) member->send({"whispered", user_, text});
        }
        // The sender is told of success even if nobody has that name.
        return send({"sent", status(true)});
    }

    bool send(const Packet& packet) {
        write(chat_relay::encode(packet));
        // A write that overruns the unread limit closes the socket, and the false then stops
        // onBytes().
        return isOpen();
    }

    ChatRelay& relay_;
    std::string received_, user_, room_;
};

std::shared_ptr<Connection> ChatRelay::accept(asio::ip::tcp::socket socket) {
    return std::make_shared<Member>(std::move(socket), *this);
}

}  // namespace server
