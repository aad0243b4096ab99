/*
 * Turns the command line into an Options value. Each flag is bound to a field of it, so parsing
 * writes there directly and an absent flag leaves the default. The listening address is settled
 * last, because it depends on two of the flags.
 */
#include "desktop/Options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

namespace desktop {
namespace {

// An empty XDG_DATA_HOME counts as unset. With no HOME either, the folder lies under the current
// directory.
std::filesystem::path defaultHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "glenfold";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/glenfold";
}

/// A loopback address of this process alone, so that scripts can be played side by side.
std::string privateAddress() {
    const int pid = getpid();
    return "127." + std::to_string(1 + (pid >> 16)) + "." + std::to_string(pid >> 8 & 255) + "." +
           std::to_string(pid & 255);
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
    Options options{.home = defaultHome()};
    const auto readSize = [&](const std::string& text) {
        // Five digits at most are read for each side, so neither number can overflow. 1136x200 is
        // refused, as its smaller side is below 240.
        const bool read = std::sscanf(text.c_str(), "%5dx%5d", &options.width, &options.height) == 2;
        if (!read || std::min(options.width, options.height) < 240 || std::max(options.width, options.height) > 8192) {
            throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192");
        }
    };

    CLI::App app("Glenfold, a farming game", "glenfold");
    app.add_option("--server", options.server, "Play on this server, not on the built-in one")->type_name("HOST");
    app.add_option("--account", options.account, "The name to sign in with")->type_name("NAME")->capture_default_str();
    app.add_option("--home", options.home, "Where settings and saves go")->type_name("DIR");
    app.add_option("--farm", options.farm, "The farm that a new account gets")
        ->check(CLI::IsMember({"new", "showcase"}));
    app.add_option("--level", options.level, "The level that a new account starts at")->check(CLI::Range(1, 100));
    app.add_option_function<std::string>("--size", readSize, "The window's size (1136x640)")->type_name("WxH");
    app.add_flag("--headless", options.headless, "Run without a display or sound");
    app.add_option("--script", options.script, "Play the commands of this file")->check(CLI::ExistingFile);
    app.add_flag("--verbose", options.verbose, "Print the log to stderr");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "glenfold: " + std::string(error.what()) + "\n"; });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help also arrives here as an exception; exit prints the text and returns the code to
        // end with, 0 for help.
        exitCode = app.exit(error);
        return std::nullopt;
    }
    if (options.headless && !options.script.empty()) options.listen = privateAddress();
    return options;
}

}  // namespace desktop
