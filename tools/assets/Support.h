#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

using Path = std::filesystem::path;

/// Reports a fault of the sources and ends the program. `where` is "file:line".
[[noreturn]] void fail(std::string_view where, std::string_view message);

/// While it lives, a fault that this thread reports is followed by a note of what was being read there: the
/// picture, clip or shape call that led to the line at fault.
class Within {
public:
    Within(std::string where, std::string what);
    ~Within();
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;
};

std::optional<std::string> readFile(const Path& path);
/// Replaces the file in one step, and leaves it untouched when it already holds these bytes.
void writeFile(const Path& path, std::string_view bytes);
/// The files below `folder` with this extension (any, when it is empty), sorted.
std::vector<Path> listFiles(const Path& folder, std::string_view extension);

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string quoteJson(std::string_view text);
std::string escapeXml(std::string_view text);
std::string digest(std::string_view bytes);

void parallelFor(size_t count, const std::function<void(size_t)>& work);

/// Results of slow work, kept in a folder under the digest of what they were made from.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}
    std::string get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    Path folder_;
};

}  // namespace assets
