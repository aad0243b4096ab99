/*
 * Builds the options from defaults and then arguments, starts the server and sleeps until SIGINT
 * or SIGTERM. It exits with 2 for bad arguments, 1 when the start fails and 0 after a signal.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <span>

#include "server/LocalServer.h"

namespace {

constexpr char kUsage[] = "usage: glenfold-server [--listen ADDRESS] [--home DIR] [--farm new|showcase]\n";

std::filesystem::path defaultHome() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "glenfold";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/glenfold";
}

bool readArguments(std::span<char*> arguments, server::Options& options) {
    // Takes name and value in pairs, the last of a repeated option winning. An unpaired argument
    // is left over and makes the result false.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0], value = arguments[1];
        if (name == "--listen") {
            options.listen = value;
        } else if (name == "--home") {
            options.home = value;
        } else if (name == "--farm" && (value == "new" || value == "showcase")) {
            options.farm = value == "new" ? server::FarmKind::New : server::FarmKind::Showcase;
        } else {
            return false;
        }
    }
    return arguments.empty();
}

}  // namespace

int main(int argc, char** argv) {
    server::Options options;
    options.home = defaultHome();
    std::error_code ignored;
    // With the program at /opt/g/bin/glenfold-server this gives /opt/g/content. If the link can't
    // be read, the path is just "content", relative to the working directory.
    options.content = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
    if (!readArguments({argv + 1, argv + argc}, options)) {
        fmt::print(stderr, kUsage);
        return 2;
    }

    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask, so it has to come before `start`.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto server = server::LocalServer::start(options, error);
    if (!server) {
        fmt::print(stderr, "glenfold-server: {}\n", error);
        return 1;
    }
    fmt::print(stderr, "glenfold-server: listening on {}, farms in {}\n", options.listen, options.home.string());
    int received = 0;
    sigwait(&stopSignals, &received);
}
