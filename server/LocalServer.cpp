#include "server/LocalServer.h"

#include <fmt/core.h>

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <future>

#include "chat/RelayProtocol.h"
#include "server/farm/Seeds.h"
#include "server/link/ChatRelay.h"
#include "server/link/Sessions.h"
#include "server/link/WebServer.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr char kDatabaseFile[] = "farms.sqlite";
constexpr auto kTickCheck = 200ms;
constexpr auto kStopCheck = 20ms;

WebReply errorPage(int status) { return {"", "text/plain", status}; }

}  // namespace

// Only the thread that runs `io` touches the world; everyone else posts to it.
struct LocalServer::Parts {
    Parts(const Options& chosen, Tables tables, Database database)
        : options(chosen), world(std::move(tables), allFeatures(), std::move(database), chosen.listen) {}

    ~Parts() {
        stopping = true;
        io.stop();
        if (thread.joinable()) thread.join();
    }

    bool listen(std::string& error) {
        if (!login.listen(options.listen, kLoginPort, error) || !game.listen(options.listen, kGamePort, error) ||
            !chat.listen(options.listen, chat_relay::kPort, error)) {
            return false;
        }
        // Other programs like this port too, and the farm can be played without the pages.
        if (!web.listen(options.listen, kWebPort))
            fmt::print(stderr, "server: no web pages, port {} is taken\n", kWebPort);
        return true;
    }

    void keepTicking() {
        sessions.tick();
        ticker.expires_after(kTickCheck);
        ticker.async_wait([this](auto) { keepTicking(); });
    }

    WebReply renderPage(const std::string& path, const Query& query) {
        WebReply reply = errorPage(404);
        if (const auto page = world.registry.pages.find(path); page != world.registry.pages.end()) {
            world.transaction(sessions.now(), [&] { reply = page->second(world, query); });
        }
        return reply;
    }

    WebReply awaitPage(const std::string& path, const Query& query) {
        const auto promise = std::make_shared<std::promise<WebReply>>();
        std::future<WebReply> reply = promise->get_future();
        asio::post(io, [=, this] { promise->set_value(renderPage(path, query)); });
        while (reply.wait_for(kStopCheck) != std::future_status::ready) {
            if (stopping) return errorPage(503);
        }
        return reply.get();
    }

    const Options options;
    World world;
    Sessions sessions{world, options};
    ChatRelay relay;
    std::atomic<bool> stopping = false;

    asio::io_context io;
    asio::steady_timer ticker{io};
    Listener login{io, [this](auto socket) { return sessions.acceptLogin(std::move(socket)); }};
    Listener game{io, [this](auto socket) { return sessions.acceptGame(std::move(socket)); }};
    Listener chat{io, [this](auto socket) { return relay.accept(std::move(socket)); }};
    WebServer web{[this](const std::string& path, const Query& query) { return awaitPage(path, query); }};
    std::thread thread;
};

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

LocalServer::~LocalServer() = default;

std::unique_ptr<LocalServer> LocalServer::start(const Options& options, std::string& error) {
    std::optional<Tables> tables = Tables::load(options.content);
    if (!tables) {
        error = "no data tables in " + options.content.string();
        return nullptr;
    }
    std::error_code ignored;  // opening the database tells
    std::filesystem::create_directories(options.home, ignored);
    std::optional<Database> database = Database::open(options.home / kDatabaseFile, error);
    if (!database) return nullptr;

    auto parts = std::make_unique<Parts>(options, std::move(*tables), std::move(*database));
    World& world = parts->world;
    if (options.seed != 0) world.reseed(options.seed);
    if (!world.load() || !world.transaction(parts->sessions.now(), [&world] { seedNeighbours(world); })) {
        error = (options.home / kDatabaseFile).string() + " is damaged or cannot be written";
        return nullptr;
    }
    if (!parts->listen(error)) return nullptr;
    if (options.ownThread) {
        parts->thread = std::thread([running = parts.get()] {
            running->keepTicking();
            running->io.run();
        });
    }
    return std::make_unique<LocalServer>(std::move(parts));
}

void LocalServer::poll() {
    if (parts_->options.ownThread) return;
    parts_->sessions.tick();
    parts_->io.poll();
}

void LocalServer::creditPayment(const Payment& payment) {
    asio::post(parts_->io, [parts = parts_.get(), payment] { parts->sessions.creditPayment(payment); });
}

void LocalServer::dropConnections() {
    asio::post(parts_->io, [parts = parts_.get()] { parts->game.closeConnections(); });
}

}  // namespace server
