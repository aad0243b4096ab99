#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class Buffer;
class BufferIO;

/// One TCP connection and the thread that cuts its bytes into frames.
class BaseSock {
public:
    /// Both are called on the receive thread, and never after the socket object is gone.
    /// Each received body comes in a buffer of its own, which the callee keeps.
    BaseSock(std::function<void(std::unique_ptr<Buffer>)> onBody, std::function<void()> onEnd);
    ~BaseSock();

    bool Connect(const std::string& host, uint16_t port);
    /// Starts the receive thread; without a connection it reports the end at once.
    void threadStart();
    int startSocket() const { return 1; }
    /// Writes the whole frame.
    bool sendMessage(const BufferIO& frame);
    /// Shuts the connection down in both directions, which ends the receive thread.
    int closeSocket();

private:
    void thread_function();

    std::function<void(std::unique_ptr<Buffer>)> onBody_;
    std::function<void()> onEnd_;
    int descriptor_ = -1;
    std::atomic<bool> replaced_ = false;
    std::thread thread_;
};
