/*
 * Drives both hosts over framed connections: bytes gather into frames, each frame body goes to the
 * handler chosen when the socket was accepted, and a false answer closes the connection. A player
 * signs in at the login host, receives an id and a token, and must show both as the first request
 * at the game host. Later requests, ticks and payments each run inside a world transaction.
 * `players_` and `world_.seats` are filled together at login and emptied together in `leave`.
 */
#include "server/link/Sessions.h"

#include <fmt/core.h>

#include <chrono>
#include <functional>

#include "server/core/Context.h"
#include "server/core/Requests.h"
#include "server/farm/Seeds.h"
#include "server/farm/Visits.h"

namespace server {
namespace {

constexpr size_t kLongestAccount = 64;
constexpr int kAnnouncementId = 1;
constexpr char kAnnouncement[] =
    "Welcome to Glenfold!\n\n"
    "Your crops keep growing while you are away, and the neighbours are always glad of a visit.\n\n"
    "This valley runs on your own computer, so every payment in it is play money.";

// Four draws, each padded to eight hex digits, make 32 characters; a draw of 0x1f becomes
// "0000001f".
std::string randomToken() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

class Sessions::FrameConnection : public Connection {
public:
    using Handler = bool (Sessions::*)(FrameConnection&, Buffer&);

    FrameConnection(asio::ip::tcp::socket socket, Sessions& sessions, Handler handler)
        : Connection(std::move(socket)), sessions_(sessions), handler_(handler) {}

    void send(const Message& message) { write(message.bytes()); }

    int playerId = 0;  // 0 before the login

private:
    void onBytes(std::string_view bytes) override {
        if (!frames_.feed(bytes, [this](Buffer& body) { handle(body); })) close();
    }
    // The handler closes the connection by returning false. A body delivered after that close is
    // skipped by the `isOpen` test.
    void handle(Buffer& body) {
        if (isOpen() && !std::invoke(handler_, sessions_, *this, body)) close();
    }
    void onClosed() override { sessions_.leave(*this); }

    Sessions& sessions_;
    Handler handler_;
    FrameReader frames_;
};

std::shared_ptr<Connection> Sessions::acceptLogin(asio::ip::tcp::socket socket) {
    return std::make_shared<FrameConnection>(std::move(socket), *this, &Sessions::handleLoginHost);
}

std::shared_ptr<Connection> Sessions::acceptGame(asio::ip::tcp::socket socket) {
    return std::make_shared<FrameConnection>(std::move(socket), *this, &Sessions::handleGameHost);
}

// Whole seconds, from the clock in the options if one is set: 1999 ms gives 1.
int Sessions::now() const {
    if (options_.nowMs) return static_cast<int>(options_.nowMs() / 1000);
    return static_cast<int>(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

bool Sessions::handleLoginHost(FrameConnection& connection, Buffer& in) {
    const auto id = static_cast<MessageId>(in.readInt());
    if (id == MessageId::Account) return signIn(connection, in);
    if (id == MessageId::Announcement) connection.send(Message(id, kAnnouncementId, kAnnouncement));
    return id == MessageId::Announcement;
}

bool Sessions::signIn(FrameConnection& connection, Buffer& in) {
    const std::string account = in.readUTF();
    // The length limit counts bytes, not characters, and is checked before the world is touched.
    if (account.empty() || account.size() > kLongestAccount || in.wasReadPastEnd()) return false;
    int playerId = 0;
    const bool saved = world_.transaction(now(), [&] {
        const Farm* known = world_.farmOfAccount(account);
        playerId = known ? known->id : seedPlayer(world_, account, options_).id;
    });
    if (!saved) return false;
    // A new sign-in replaces the player's token, so the previous one no longer opens the game
    // host. A game connection already logged in is not affected.
    const std::string& token = tokens_[playerId] = randomToken();
    connection.send(Message(MessageId::Account, account, connection.localAddress(), playerId, token, kAnnouncementId));
    return true;
}

bool Sessions::handleGameHost(FrameConnection& connection, Buffer& in) {
    const auto id = static_cast<MessageId>(in.readInt());
    // Until `logIn` has set the id, any request other than a login ends the connection.
    if (connection.playerId == 0) return id == MessageId::Login && logIn(connection, in);
    const bool saved = world_.transaction(now(), [&] {
        Context c(world_, *world_.farm(connection.playerId));
        handleRequest(c, id, in);
        if (in.wasReadPastEnd()) c.refuse(fmt::format("request {} is cut short", static_cast<int>(id)));
    });
    return saved && !in.wasReadPastEnd();
}

bool Sessions::logIn(FrameConnection& connection, Buffer& in) {
    in.readUTF();  // the account, which the id and its token already prove
    const int playerId = in.readInt();
    const auto token = tokens_.find(playerId);
    if (token == tokens_.end() || token->second != in.readUTF()) return false;

    // One connection per player: the earlier one gives up its seat at once, because its `onClosed`
    // comes only later.
    if (const auto earlier = players_.find(playerId); earlier != players_.end()) {
        earlier->second->close();
        leave(*earlier->second);
    }
    // Runs before `pushLogin`, so what the ticks change is already in the farm that it reports.
    runTicks(playerId);
    connection.playerId = playerId;
    players_[playerId] = &connection;
    // The seat refers to the connection without owning it, so `leave` must erase it before the
    // connection is destroyed.
    world_.seats[playerId] = {[&connection](const Message& message) { connection.send(message); }, playerId};
    return world_.transaction(now(), [&] {
        Context c(world_, *world_.farm(playerId));
        pushLogin(c);
    });
}

void Sessions::leave(const FrameConnection& connection) {
    const auto player = players_.find(connection.playerId);
    // A replaced connection reports its close after the new one has taken the entry; comparing
    // pointers keeps it from removing its successor.
    if (player == players_.end() || player->second != &connection) return;
    world_.seats.erase(player->first);
    players_.erase(player);
}

void Sessions::tick() {
    // Stores the current second and compares the one before it. Going from second 5 to 9 runs the
    // hooks once, not four times.
    if (std::exchange(lastTick_, now()) == now()) return;
    for (const auto& [playerId, connection] : players_) runTicks(playerId);
}

void Sessions::runTicks(int playerId) {
    world_.transaction(now(), [&] {
        Context c(world_, *world_.farm(playerId));
        for (const auto& hook : world_.registry.ticks) hook(c);
    });
}

void Sessions::creditPayment(const Payment& payment) {
    world_.transaction(now(), [&] {
        Farm* farm = world_.farmOfAccount(payment.account);
        if (!farm) return;
        Context c(world_, *farm);
        for (const auto& hook : world_.registry.payments) hook(c, payment);
        // Sent once, after all payment hooks have run.
        c.sendDiamonds();
    });
}

}  // namespace server
