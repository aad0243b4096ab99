#pragma once

#include <set>

#include "server/link/Connection.h"

namespace server {

/// Passes chat texts between the players who are connected. It keeps nothing.
class ChatRelay {
public:
    std::shared_ptr<Connection> accept(asio::ip::tcp::socket socket);

private:
    class Member;
    std::set<Member*> members_;
};

}  // namespace server
