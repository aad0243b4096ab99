#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gotyeapi {

/// The statuses of the callbacks.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailed = 1;
inline constexpr int kStatusLoggedInAgain = 5;
inline constexpr int kStatusRoomFull = 34;

struct GotyeUser {
    std::string name;
};

struct GotyeRoom {
    int64_t id = 0;  // 0: no room
    std::string name;
};

/// A text for a room, or for one user.
struct GotyeMessage {
    GotyeUser sender;
    GotyeUser receiver;
    GotyeRoom room;
    std::string text;

    static GotyeMessage createTextMessage(const GotyeRoom& room, std::string text) {
        return {{}, {}, room, std::move(text)};
    }
    static GotyeMessage createTextMessage(const GotyeUser& receiver, std::string text) {
        return {{}, receiver, {}, std::move(text)};
    }
    bool isForRoom() const { return room.id != 0; }
};

/// Hears the chat kit, on the main thread and never from within a call to it. It stops listening when it dies.
class GotyeDelegate {
public:
    virtual ~GotyeDelegate();
    virtual void onLogin(int /*status*/, const GotyeUser& /*user*/) {}
    virtual void onGetRoomList(int /*status*/, int /*pageIndex*/, const std::vector<GotyeRoom>& /*pageRooms*/,
                               const std::vector<GotyeRoom>& /*allRooms*/) {}
    virtual void onEnterRoom(int /*status*/, const GotyeRoom& /*room*/) {}
    virtual void onReceiveMessage(const GotyeMessage& /*message*/, bool /*downloadMedia*/) {}
    /// Confirms a message with its text; the sender does not receive it.
    virtual void onSendMessage(int /*status*/, const GotyeMessage& /*message*/) {}
};

}  // namespace gotyeapi
