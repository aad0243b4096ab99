/*
 * Reads and writes a TCP socket asynchronously, and accepts new ones. A read loop hands bytes to
 * onBytes() until an error or a close, then calls onClosed(). Output collects in waiting_ while
 * writing_ is on its way, so one write runs at a time. Pending operations hold a shared pointer to
 * the connection, whereas the listener watches it through weak ones.
 */
#include "server/link/Connection.h"

#include <asio/write.hpp>

namespace server {
namespace {
constexpr size_t kMostUnreadBytes = 1 << 20;  // a peer that lets more pile up is dropped
}

using asio::ip::tcp;

Connection::Connection(tcp::socket socket) : socket_(std::move(socket)) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
}

void Connection::write(std::string_view bytes) {
    if (!isOpen()) return;
    waiting_ += bytes;
    if (waiting_.size() > kMostUnreadBytes) return close();
    // If a write is running, its completion calls flush() and picks up the new bytes.
    if (writing_.empty()) flush();
}

void Connection::close() {
    asio::error_code ignored;
    socket_.close(ignored);
}

std::string Connection::localAddress() const {
    asio::error_code ignored;
    return socket_.local_endpoint(ignored).address().to_string();
}

void Connection::read() {
    // The captured self keeps the object alive until the handler has run.
    socket_.async_read_some(asio::buffer(received_), [this, self = shared_from_this()](auto error, size_t count) {
        if (!error && isOpen()) onBytes({received_.data(), count});
        // Asked again because onBytes() may have closed the socket.
        if (!error && isOpen()) return read();
        close();
        onClosed();
    });
}

void Connection::flush() {
    // The buffer being sent must not change or move, hence the swap into a separate string.
    writing_ = std::exchange(waiting_, {});
    if (writing_.empty()) return;
    asio::async_write(socket_, asio::buffer(writing_),
                      [this, self = shared_from_this()](auto error, size_t) { error ? close() : flush(); });
}

bool Listener::listen(const std::string& address, uint16_t port, std::string& error) {
    asio::error_code failure;
    const tcp::endpoint endpoint(asio::ip::make_address(address, failure), port);
    // The first failure skips the remaining steps and is the one reported.
    if (!failure) acceptor_.open(endpoint.protocol(), failure);
    if (!failure) acceptor_.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) acceptor_.bind(endpoint, failure);
    if (!failure) acceptor_.listen(tcp::acceptor::max_listen_connections, failure);
    if (failure) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + failure.message();
        return false;
    }
    accept();
    return true;
}

void Listener::closeConnections() {
    for (const auto& watched : connections_) {
        if (const auto connection = watched.lock()) connection->close();
    }
}

void Listener::accept() {
    acceptor_.async_accept([this](auto error, tcp::socket socket) {
        // Cancelling the acceptor ends the loop; after another error it goes on accepting.
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            const std::shared_ptr<Connection> connection = factory_(std::move(socket));
            // Ended connections are dropped from the list here, when a new one arrives.
            std::erase_if(connections_, [](const auto& watched) { return watched.expired(); });
            connections_.push_back(connection);
            connection->start();
        }
        accept();
    });
}

}  // namespace server
