/*
 * Runs the game from its command line: it parses the options, starts the host, plays a script if
 * one is given, and then runs frames until the game ends. A failed start or script is reported on
 * stderr with exit code 1.
 */
#include <iostream>

#include "desktop/Host.h"
#include "desktop/script/ScriptPlayer.h"
#include "engine/core/Log.h"

namespace {

int fail(const std::string& reason) {
    std::cerr << "glenfold: " << reason << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = desktop::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->verbose) engine::setLogSink([](engine::LogKind, std::string_view line) { std::cerr << line << '\n'; });

    std::string error;
    const auto host = desktop::Host::start(*options, error);
    if (!host) return fail(error);
    if (!options->script.empty()) {
        if (!desktop::ScriptPlayer(*host).play(options->script, error)) return fail(error);
        // A headless run ends with its script; with a window the game plays on.
        if (options->headless) return 0;
    }
    while (!host->hasEnded()) host->frame();
    return 0;
}
