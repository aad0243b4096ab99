#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    std::string server;  // empty: the local server, within this process
    std::string listen = "127.0.0.1";
    std::string account = "farmer";
    std::filesystem::path home;
    std::string farm = "new";
    int level = 0;
    int crowd = 0;  // above 0, the local server fills a new farm up to so many objects (for the benchmark)
    int width = 1136;
    int height = 640;
    bool headless = false;
    std::string script;
    bool verbose = false;
};

/// Nothing when the program should end at once, with `exitCode`: after --help, or a bad flag.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace desktop
