#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/BufferIO.h"

class BaseSock;

/// The one link to the server: first to the login host, then to the game host.
class GameServer {
public:
    static GameServer* getInstance();
    ~GameServer();

    /// Replaces the current connection; true when the new one stands.
    bool reConnect(const std::string& host, uint16_t port);
    /// The bytes written; 0 when the frame was filtered out or there is no link.
    int send(const BufferIO& frame);
    /// Leaves the chat and shuts the connection down.
    void closeServer();
    /// Shuts only the connection down.
    void closeSocket();
    /// Ends the connection and its receive thread, so that nothing more of it is queued.
    void dropConnection();
    int startServer() const { return 1; }

    std::string loginHost;
    std::string loginPort;
    std::string signInName;
    std::string signInUserId;

private:
    GameServer();

    std::unique_ptr<BaseSock> socket_;
};
