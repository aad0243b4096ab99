/*
 * Opens a blocking TCP connection, writes frames on the caller's thread and reads on a thread of
 * its own. Received chunks pass through a FrameCutter, which hands finished bodies to onBody_;
 * when reading stops, onEnd_ runs unless the object is being destroyed. Connect has to come before
 * threadStart, because the receive thread uses descriptor_ without a lock and relies on it staying
 * unchanged until the join.
 */
#include "net/BaseSock.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "net/BufferIO.h"

namespace {

// The main thread connects and writes, so neither may hang for long.
constexpr timeval kSendTimeout{10, 0};

// Cuts the bytes of one connection into bodies one byte at a time, each body straight into the buffer that goes to
// the queue. The marker byte is not checked.
class FrameCutter {
public:
    using OnBody = std::function<void(std::unique_ptr<Buffer>)>;

    /// False once a frame announces a length that no buffer holds: nothing after it can be trusted.
    bool take(char byte, const OnBody& onBody) {
        switch (step_) {
            case Step::Marker:
                length_ = 0;
                lengthBytes_ = 0;
                step_ = Step::Length;
                return true;
            case Step::Length:
                // The length arrives lowest byte first: 05 01 00 00 gives 5 + (1 << 8) = 261. The
                // inner cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over
                // the higher bits.
                length_ |= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << (8 * lengthBytes_++);
                if (lengthBytes_ < 4) return true;
                if (const auto length = static_cast<int32_t>(length_); length <= 0 || length > Buffer::kMaxBytes) {
                    return false;
                }
                body_ = std::make_unique<Buffer>();
                step_ = Step::Body;
                return true;
            case Step::Body:
                body_->addByte(byte);
                if (body_->getDataUsed() < static_cast<int>(length_)) return true;
                // addByte leaves the data length alone and bytesAvailable compares against it, so
                // without this call readEntries would find no entries.
                body_->setDataLen(static_cast<int>(length_));
                onBody(std::move(body_));
                step_ = Step::Marker;
                return true;
        }
        return false;
    }

private:
    enum class Step { Marker, Length, Body };
    Step step_ = Step::Marker;
    uint32_t length_ = 0;
    int lengthBytes_ = 0;
    std::unique_ptr<Buffer> body_;
};

}  // namespace

BaseSock::BaseSock(std::function<void(std::unique_ptr<Buffer>)> onBody, std::function<void()> onEnd)
    : onBody_(std::move(onBody)), onEnd_(std::move(onEnd)) {}

BaseSock::~BaseSock() {
    // Set before the shutdown wakes the receive thread, so that the thread sees it and skips
    // onEnd_. The descriptor is closed after the join, since its number could otherwise be reused
    // while recv still works on it.
    replaced_ = true;
    closeSocket();
    if (thread_.joinable()) thread_.join();
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool BaseSock::Connect(const std::string& host, uint16_t port) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        engine::logLine("unknown host %s", host);
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, freeaddrinfo);

    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    engine::logLine("ssssssssooooooooo :%d", descriptor_);
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
    const bool connected = ::connect(descriptor_, address->ai_addr, address->ai_addrlen) == 0;
    if (!connected) {
        engine::logLine("%s", "connect sock failed. \n");
        ::close(std::exchange(descriptor_, -1));
        // descriptor_ is -1 again, so a receive thread started after this fails in recv at once
        // and reports the end through onEnd_.
        return false;
    }
    engine::logLine("%s %s %d", " connect socket successfully. ", host, port);
    return true;
}

void BaseSock::threadStart() { thread_ = std::thread(&BaseSock::thread_function, this); }

bool BaseSock::sendMessage(const BufferIO& frame) {
    // send may take just part of the frame, so the loop goes on with the rest. MSG_NOSIGNAL turns
    // a write to a closed connection into an error instead of a SIGPIPE; a send that times out
    // also ends in false.
    for (std::string_view rest = frame.bytes(); !rest.empty();) {
        const ssize_t written = ::send(descriptor_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        rest.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int BaseSock::closeSocket() { return descriptor_ < 0 ? 0 : ::shutdown(descriptor_, SHUT_RDWR); }

void BaseSock::thread_function() {
    FrameCutter frames;
    std::array<char, Buffer::kCapacity> bytes;
    for (bool trusted = true; trusted;) {
        const ssize_t count = ::recv(descriptor_, bytes.data(), bytes.size(), 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        for (ssize_t i = 0; i < count && trusted; ++i) trusted = frames.take(bytes[i], onBody_);
    }
    engine::logLine("~~~~~~~~stop server~~~~~~~~~");
    closeSocket();
    if (!replaced_) onEnd_();
}
