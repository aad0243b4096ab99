#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/core/Web.h"

namespace httplib {
class Server;
}

namespace server {

/// Answers GET requests, on threads of its own.
class WebServer {
public:
    using Pages = std::function<WebReply(const std::string& path, const Query&)>;

    explicit WebServer(Pages pages);
    ~WebServer();
    bool listen(const std::string& address, uint16_t port);

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace server
