#pragma once

#include <deque>

#include "chat/ChatTypes.h"
#include "chat/RelayConnection.h"
#include "engine/core/Owner.h"

namespace gotyeapi {

/// The chat kit: carries texts through the chat relay, on the host of the "chatHost" setting, else of "serverHost".
class GotyeAPI : public engine::Owner {
public:
    static GotyeAPI* getInstance();

    void setJVM(void* vm);
    void init(std::string_view appKey, std::string_view packageName);

    /// A listener is held once, however often it is added.
    void addListener(GotyeDelegate& listener);
    void removeListener(GotyeDelegate& listener);
    void removeAllListeners() { listeners_.clear(); }

    /// A failure is answered only after a pause, so that a listener may try again at once.
    void login(std::string_view userName);
    void logout();
    bool isOnline() const { return online_; }

    void clearLocalRoomList() { rooms_.clear(); }
    void requestRoomList(int pageIndex = 0);
    const std::vector<GotyeRoom>& getLocalRoomList() const { return rooms_; }
    void enterRoom(const GotyeRoom& room);
    void sendMessage(GotyeMessage message);

    void update(float seconds) override;

private:
    void receive(const chat_relay::Packet& packet);
    void receiveLogin(int status);
    void receiveRooms(const chat_relay::Packet& packet);
    void loseConnection();
    GotyeRoom roomOf(int64_t id) const;
    void tell(const std::function<void(GotyeDelegate&)>& callback);
    void tellLater(std::function<void(GotyeDelegate&)> callback);

    std::vector<GotyeDelegate*> listeners_;
    std::unique_ptr<chat_relay::Connection> connection_;
    GotyeUser user_;
    bool online_ = false;
    std::vector<GotyeRoom> rooms_;
    std::deque<GotyeMessage> unconfirmed_;
};

}  // namespace gotyeapi
