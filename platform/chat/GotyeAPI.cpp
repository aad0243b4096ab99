/*
 * Keeps one chat session with the relay and turns its packets into listener callbacks. Requests go
 * out through the connection; update() drains the arrived packets each frame, receive() sorts them
 * by their first word, and tell() passes the result to the listeners. Requests that fail at once
 * are answered through tellLater(), so no listener is called from within its own request. init()
 * must run first, as it schedules update(), without which no answer arrives.
 */
#include "chat/GotyeAPI.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"

namespace gotyeapi {
namespace {

constexpr float kFailurePause = 5;
constexpr std::string_view kFailureTimer = "failure";

std::string relayHost() {
    // The chat's own host wins, then the game server's, then this machine.
    return engine::settings().getString("chatHost", engine::settings().getString("serverHost", "127.0.0.1"));
}

int64_t numberOf(const std::string& field) { return std::strtoll(field.c_str(), nullptr, 10); }

}  // namespace

GotyeDelegate::~GotyeDelegate() { GotyeAPI::getInstance()->removeListener(*this); }

GotyeAPI* GotyeAPI::getInstance() {
    static auto* const instance = new GotyeAPI;  // never freed: listeners leave it while the program ends
    return instance;
}

void GotyeAPI::setJVM(void* vm) { engine::logLine("chat: %s Java VM", vm ? "has a" : "has no"); }

void GotyeAPI::init(std::string_view /*appKey*/, std::string_view packageName) {
    engine::logLine("chat: started for %s", packageName);
    scheduleUpdate();
}

void GotyeAPI::addListener(GotyeDelegate& listener) {
    if (std::ranges::count(listeners_, &listener) == 0) listeners_.push_back(&listener);
}

void GotyeAPI::removeListener(GotyeDelegate& listener) { std::erase(listeners_, &listener); }

void GotyeAPI::login(std::string_view userName) {
    // A repeated login for the same user keeps the connection. If the first one is still under
    // way, nothing is told here, because its own answer will reach the listeners.
    if (connection_ && user_.name == userName) {
        if (online_) tellLater([this](GotyeDelegate& listener) { listener.onLogin(kStatusLoggedInAgain, user_); });
        return;
    }
    logout();
    user_.name = userName;
    connection_ = std::make_unique<chat_relay::Connection>(relayHost());
    connection_->send({"login", user_.name});
}

void GotyeAPI::logout() {
    // Also drops a failure that still waits to be told, so a new login, which passes through here,
    // is not followed by the old one's bad news.
    unschedule(kFailureTimer);
    connection_.reset();
    online_ = false;
    // The queue is emptied, and each message that was still waiting is reported as failed, so that
    // its sender is not left without an answer.
    for (const GotyeMessage& message : std::exchange(unconfirmed_, {})) {
        tellLater([message](GotyeDelegate& listener) { listener.onSendMessage(kStatusFailed, message); });
    }
}

void GotyeAPI::requestRoomList(int pageIndex) {
    if (online_) return connection_->send({"rooms"});
    tellLater([pageIndex](GotyeDelegate& listener) { listener.onGetRoomList(kStatusFailed, pageIndex, {}, {}); });
}

void GotyeAPI::enterRoom(const GotyeRoom& room) {
    if (online_) return connection_->send({"enter", std::to_string(room.id)});
    tellLater([room](GotyeDelegate& listener) { listener.onEnterRoom(kStatusFailed, room); });
}

void GotyeAPI::sendMessage(GotyeMessage message) {
    // Whatever sender the caller filled in is replaced by the current user.
    message.sender = user_;
    if (!online_) {
        return tellLater([message](GotyeDelegate& listener) { listener.onSendMessage(kStatusFailed, message); });
    }
    if (message.isForRoom()) {
        connection_->send({"say", std::to_string(message.room.id), message.text});
    } else {
        connection_->send({"whisper", message.receiver.name, message.text});
    }
    // Kept in the order of sending, since the relay's answer does not say which message it means.
    unconfirmed_.push_back(std::move(message));
}

void GotyeAPI::update(float /*seconds*/) {
    // A listener may log out, so the connection is looked at afresh each time.
    while (connection_) {
        const auto packet = connection_->receive();
        if (!packet) break;
        // The packet is a local copy, so it stays valid even if a listener logs out and destroys
        // the connection during this call.
        receive(*packet);
    }
    // Looked at only after the loop, so packets that arrived before the loss are still delivered.
    if (connection_ && connection_->isLost()) loseConnection();
}

void GotyeAPI::receive(const chat_relay::Packet& packet) {
    // True only if the field with index `fields` exists, so is("enter", 2) makes packet[1] and
    // packet[2] readable. packet[0] exists in any packet that takePacket() returns.
    const auto is = [&](std::string_view kind, size_t fields) { return packet[0] == kind && packet.size() > fields; };
    const auto status = [&] { return static_cast<int>(numberOf(packet[1])); };
    if (is("login", 1)) {
        receiveLogin(status());
    } else if (is("rooms", 0)) {
        receiveRooms(packet);
    } else if (is("enter", 2)) {
        tell([&](GotyeDelegate& listener) { listener.onEnterRoom(status(), roomOf(numberOf(packet[2]))); });
    } else if (is("sent", 1) && !unconfirmed_.empty()) {
        // Taken off the queue before the listeners hear of it, so one that logs out in its
        // callback does not get the same message reported again as failed.
        const GotyeMessage message = std::move(unconfirmed_.front());
        unconfirmed_.pop_front();
        tell([&](GotyeDelegate& listener) { listener.onSendMessage(status(), message); });
    } else if (is("said", 3)) {
        const GotyeMessage message{{packet[1]}, {}, roomOf(numberOf(packet[2])), packet[3]};
        tell([&](GotyeDelegate& listener) { listener.onReceiveMessage(message, false); });
    } else if (is("whispered", 2)) {
        const GotyeMessage message{{packet[1]}, user_, {}, packet[2]};
        tell([&](GotyeDelegate& listener) { listener.onReceiveMessage(message, false); });
    }
}

void GotyeAPI::receiveLogin(int status) {
    if (status != kStatusOk) return loseConnection();
    online_ = true;
    tell([this](GotyeDelegate& listener) { listener.onLogin(kStatusOk, user_); });
}

void GotyeAPI::receiveRooms(const chat_relay::Packet& packet) {
    std::vector<GotyeRoom> rooms;
    // Ids and names alternate from field 1: "rooms 7 Lobby 9 Trade" gives rooms 7 and 9. An id at
    // the end without a name is left out.
    for (size_t i = 1; i + 1 < packet.size(); i += 2) rooms.push_back({numberOf(packet[i]), packet[i + 1]});
    rooms_ = rooms;
    // The local list is passed, not rooms_, which a listener may clear during the callback.
    tell([&](GotyeDelegate& listener) { listener.onGetRoomList(kStatusOk, 0, rooms, rooms); });
}

void GotyeAPI::loseConnection() {
    // Must come before the timer is set, because logout() cancels that timer.
    logout();
    scheduleOnce(kFailureTimer, kFailurePause,
                 [this] { tell([this](GotyeDelegate& listener) { listener.onLogin(kStatusFailed, user_); }); });
}

GotyeRoom GotyeAPI::roomOf(int64_t id) const {
    const auto found = std::ranges::find(rooms_, id, &GotyeRoom::id);
    // A room not in the last list still gets its id, with an empty name.
    return found != rooms_.end() ? *found : GotyeRoom{id, {}};
}

void GotyeAPI::tell(const std::function<void(GotyeDelegate&)>& callback) {
    // Runs over a copy, because a callback may add or remove listeners. Each one is looked up
    // again before its call, as it may have been removed, or destroyed, by an earlier callback;
    // one added meanwhile waits for the next event.
    for (GotyeDelegate* listener : std::vector(listeners_)) {
        if (std::ranges::count(listeners_, listener) > 0) callback(*listener);
    }
}

void GotyeAPI::tellLater(std::function<void(GotyeDelegate&)> callback) {
    after(0, [this, callback = std::move(callback)] { tell(callback); });
}

}  // namespace gotyeapi
