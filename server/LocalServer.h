#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/core/Payment.h"

namespace server {

enum class FarmKind { New, Showcase };

struct Options {
    std::string listen = "127.0.0.1";
    std::filesystem::path home, content;
    FarmKind farm = FarmKind::New;
    int level = 0;  // above 0, a new account starts at this level with the earlier guide chapters done
    int crowd = 0;  // above 0, a new account's farm is filled up to this many objects, 60 of them animals
    std::function<int64_t()> nowMs;  // empty: the system clock
    unsigned seed = 0;               // above 0, the dice fall the same way on every run
    bool ownThread = true;
};

/// The whole server: login, game, web pages and chat relay. It stops when it is destroyed.
class LocalServer {
public:
    /// Null, with the reason in `error`, when a port, the database or the tables are not to be had.
    static std::unique_ptr<LocalServer> start(const Options& options, std::string& error);
    struct Parts;
    explicit LocalServer(std::unique_ptr<Parts> parts);
    ~LocalServer();

    /// Without `ownThread`: handles all that is ready and due. Never blocks.
    void poll();
    /// Credits play money to an account.
    void creditPayment(const Payment& payment);
    /// Cuts every game connection.
    void dropConnections();

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace server
