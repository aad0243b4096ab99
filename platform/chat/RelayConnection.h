#pragma once

#include "chat/RelayProtocol.h"

namespace chat_relay {

/// The client's socket to the relay. Once the host's name is resolved, it never blocks.
class Connection {
public:
    explicit Connection(const std::string& host);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void send(const Packet& packet);
    /// The next packet that has arrived. It also sends what could not go before, so call it every frame.
    std::optional<Packet> receive();
    bool isLost() const { return lost_; }

private:
    void flush();

    int socket_ = -1;
    bool lost_ = false;
    std::string outgoing_;
    std::string incoming_;
};

}  // namespace chat_relay
