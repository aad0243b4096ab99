#pragma once

#include <map>

#include "server/LocalServer.h"
#include "server/core/World.h"
#include "server/link/Connection.h"

namespace server {

/// The login host and the game host: who may play, and on which connection.
class Sessions {
public:
    Sessions(World& world, const Options& options) : world_(world), options_(options) {}

    std::shared_ptr<Connection> acceptLogin(asio::ip::tcp::socket socket);
    std::shared_ptr<Connection> acceptGame(asio::ip::tcp::socket socket);

    /// Runs the features' ticks for everyone online, once for each second that is reached.
    void tick();
    void creditPayment(const Payment& payment);
    int now() const;

private:
    class FrameConnection;

    // Each answers whether the connection may stay.
    bool handleLoginHost(FrameConnection& connection, Buffer& in);
    bool handleGameHost(FrameConnection& connection, Buffer& in);
    bool signIn(FrameConnection& connection, Buffer& in);
    bool logIn(FrameConnection& connection, Buffer& in);
    void leave(const FrameConnection& connection);
    void runTicks(int playerId);

    World& world_;
    const Options& options_;
    std::map<int, std::string> tokens_;
    std::map<int, FrameConnection*> players_;
    int lastTick_ = 0;
};

}  // namespace server
