#include "server/link/WebServer.h"

#include <httplib.h>

namespace server {

WebServer::WebServer(Pages pages) : http_(std::make_unique<httplib::Server>()) {
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(0);
    // In place of the default, which would share the port with another server.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http_->Get(".*", [pages = std::move(pages)](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = pages(request.path, request.params);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    });
}

WebServer::~WebServer() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

bool WebServer::listen(const std::string& address, uint16_t port) {
    if (!http_->bind_to_port(address, port)) return false;
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // only a running server can be stopped
    return true;
}

}  // namespace server
