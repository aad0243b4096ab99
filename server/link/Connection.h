#pragma once

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

/// One accepted socket. It lives as long as it is open; a subclass speaks the protocol.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::ip::tcp::socket socket);
    virtual ~Connection() = default;

    void start() { read(); }
    void write(std::string_view bytes);
    void close();
    bool isOpen() const { return socket_.is_open(); }
    /// The address by which the peer reached this machine.
    std::string localAddress() const;

protected:
    virtual void onBytes(std::string_view bytes) = 0;
    /// Comes later than `close`, so that closing is safe anywhere.
    virtual void onClosed() = 0;

private:
    void read();
    void flush();

    asio::ip::tcp::socket socket_;
    std::array<char, 4096> received_{};
    std::string writing_, waiting_;
};

/// Accepts connections on one port.
class Listener {
public:
    using Factory = std::function<std::shared_ptr<Connection>(asio::ip::tcp::socket)>;

    Listener(asio::io_context& io, Factory factory) : acceptor_(io), factory_(std::move(factory)) {}
    bool listen(const std::string& address, uint16_t port, std::string& error);
    void closeConnections();

private:
    void accept();

    asio::ip::tcp::acceptor acceptor_;
    Factory factory_;
    std::vector<std::weak_ptr<Connection>> connections_;
};

}  // namespace server
