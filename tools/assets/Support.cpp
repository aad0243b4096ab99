/*
 * Holds the helpers that the other code builds on: fault reports, files, text, threads and a disk
 * cache. Cache::get rests on digest, readFile and writeFile, and takes no lock because writeFile
 * swaps in a finished file. Within objects fill a stack for each thread, from which fail writes
 * its notes.
 */
#include "Support.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace assets {
namespace {
// Raise it when the same recipe is to give another result.
constexpr int kCacheVersion = 1;

thread_local std::vector<std::pair<std::string, std::string>> readingNow;
}  // namespace

void fail(std::string_view where, std::string_view message) {
    std::string report = fmt::format("{}: error: {}", where, message);
    std::string_view last = where;
    for (auto context = readingNow.rbegin(); context != readingNow.rend(); ++context) {
        // The walk goes from the innermost note outwards. Notes at the fault's own place add
        // nothing, and neighbours that share a place are joined by a comma on one line.
        if (context->first == where) continue;
        report += context->first == last ? ", " : fmt::format("\n{}: note: ", context->first);
        report += context->second;
        last = context->first;
    }
    fmt::print(stderr, "{}\n", report);
    // Ends at once without running destructors, since other threads may still be using shared
    // objects.
    std::_Exit(1);
}

Within::Within(std::string where, std::string what) { readingNow.emplace_back(std::move(where), std::move(what)); }

Within::~Within() { readingNow.pop_back(); }

std::optional<std::string> readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    file.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (readFile(path) == bytes) return;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // The thread id keeps two threads that write the same path off each other's draft.
    const Path draft = fmt::format("{}.{}", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) fail(path.string(), "cannot be written");
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps it the same from run to run which definition
    // counts as the first.
    std::sort(files.begin(), files.end());
    return files;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// n separators give n + 1 pieces, so even empty text gives one empty piece, and callers may take
// the first or last without a check.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string quoteJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        // Without the cast, bytes of UTF-8 text could be negative and count as control characters.
        if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<' || c == '&' || c == '"') {
            escaped += fmt::format("&#{};", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string digest(std::string_view bytes) {
    gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.data(), static_cast<gssize>(bytes.size()));
    std::string text(sum, 16);
    g_free(sum);
    return text;
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
    // hardware_concurrency may be 0, hence the floor of one thread. The jthreads join when the
    // vector goes, so the call returns only after the last piece of work is done.
    while (threads.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        threads.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

std::string Cache::get(std::string_view recipe, const std::function<std::string()>& make) const {
    const Path path = folder_ / fmt::format("{}-{}", kCacheVersion, digest(recipe));
    if (auto kept = readFile(path)) return std::move(*kept);
    // No lock is held here, so make may call get itself, and two threads may make the same result
    // at once.
    std::string made = make();
    writeFile(path, made);
    return made;
}

}  // namespace assets
