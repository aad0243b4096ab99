/*
 * Carries packets over a non-blocking TCP socket. Outgoing text gathers in one buffer and leaves
 * as far as the socket takes it; incoming bytes gather in another until they hold a whole line.
 * Once lost_ is set, no more is sent or read.
 */
#include "chat/RelayConnection.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace chat_relay {
namespace {

// Reads errno, so it must directly follow the call that failed.
bool mayTryAgain() { return errno == EAGAIN || errno == EINTR || errno == EINPROGRESS; }

}  // namespace

Connection::Connection(const std::string& host) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(kPort).c_str(), &wanted, &found) != 0) {
        lost_ = true;
        return;
    }
    socket_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A non-blocking connect normally reports EINPROGRESS, which counts as under way, not as lost.
    lost_ = socket_ < 0 || (connect(socket_, found->ai_addr, found->ai_addrlen) != 0 && !mayTryAgain());
    freeaddrinfo(found);
}

Connection::~Connection() {
    if (socket_ >= 0) close(socket_);
}

void Connection::send(const Packet& packet) {
    outgoing_ += encode(packet);
    flush();
}

void Connection::flush() {
    if (lost_ || outgoing_.empty()) return;
    // MSG_NOSIGNAL makes a closed peer an error here instead of a signal that would end the
    // program.
    const ssize_t sent = ::send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    // If 10 of 25 bytes went out, the other 15 stay for the next flush.
    if (sent >= 0) outgoing_.erase(0, static_cast<size_t>(sent));
    lost_ = sent < 0 && !mayTryAgain();
}

std::optional<Packet> Connection::receive() {
    flush();
    if (auto packet = takePacket(incoming_)) return packet;
    if (lost_) return std::nullopt;

    char bytes[kMaxLineBytes];
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    // A count of 0 means the peer has closed. This point is reached only without a whole line in
    // the buffer, so more than 8192 bytes there belong to one overlong line.
    lost_ = count == 0 || (count < 0 && !mayTryAgain()) || incoming_.size() > 2 * kMaxLineBytes;
    if (count > 0) incoming_.append(bytes, static_cast<size_t>(count));
    return takePacket(incoming_);
}

}  // namespace chat_relay
