#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

/// The server's end of the game's connection: a listening socket on an address of the test's own, and the one
/// connection that it accepted.
class LinkTestPeer {
public:
    static constexpr uint16_t kPort = 12009;

    /// `subnet` keeps test programs that run side by side apart.
    explicit LinkTestPeer(int subnet, uint16_t port = kPort)
        : address_("127." + std::to_string(subnet) + "." + std::to_string(getpid() / 250 % 250) + "." +
                   std::to_string(getpid() % 250 + 1)),
          listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const sockaddr_in at{AF_INET, htons(port), {inet_addr(address_.c_str())}, {}};
        EXPECT_EQ(::bind(listener_, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0) << address_;
        EXPECT_EQ(::listen(listener_, 4), 0);
    }
    ~LinkTestPeer() {
        hangUp();
        ::close(listener_);
    }

    const std::string& address() const { return address_; }

    /// Takes the next connection, dropping the one before.
    bool accept() {
        hangUp();
        connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        const timeval patience{10, 0};
        setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const int on = 1;
        setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return connection_ >= 0;
    }
    void hangUp() {
        if (connection_ >= 0) ::close(connection_);
        connection_ = -1;
    }

    /// Exactly `count` bytes, or fewer when the connection ends or stays silent for 10 s.
    std::string read(size_t count) {
        std::string bytes(count, '\0');
        size_t got = 0;
        while (got < count) {
            const ssize_t n = ::recv(connection_, bytes.data() + got, count - got, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
        return bytes;
    }
    /// No connection waits to be taken.
    bool noCaller() {
        pollfd wanted{listener_, POLLIN, 0};
        return ::poll(&wanted, 1, 200) == 0;
    }
    /// Nothing arrives within a fifth of a second.
    bool quiet() {
        pollfd wanted{connection_, POLLIN, 0};
        return ::poll(&wanted, 1, 200) == 0;
    }
    bool write(std::string_view bytes) {
        return ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    std::string address_;
    int listener_;
    int connection_ = -1;
};

/// "2f 04 00 ..." as bytes.
inline std::string hexBytes(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
        i += 2;
    }
    return bytes;
}

inline std::string hexOf(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        constexpr char kDigits[] = "0123456789abcdef";
        if (!hex.empty()) hex += ' ';
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}
