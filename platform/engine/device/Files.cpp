/*
 * Resolves names against the package and writable folders, and reads and replaces whole files.
 * setFolders has to run before relative names are looked up.
 */
#include "engine/device/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace {

std::filesystem::path packageFolder;
std::filesystem::path writableFolder;

}  // namespace

void setFolders(std::string_view package, std::string_view writable) {
    std::error_code ignored;
    // Absolute paths keep working if the working directory changes later.
    packageFolder = std::filesystem::absolute(package, ignored);
    writableFolder = std::filesystem::absolute(writable, ignored);
}

// An absolute name replaces the folder when the two are joined.
std::string fullPath(std::string_view name) { return packageFolder / name; }

std::string writablePath(std::string_view name) { return writableFolder / name; }

bool exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
    std::ifstream file(fullPath(name), std::ios::binary);
    // Some platforms open a folder as a stream, so the check for a regular file is needed too.
    if (!file || !exists(name)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool write(const std::string& path, std::string_view bytes) {
    // The draft lies beside the target, so the rename stays within one file system; the process id
    // keeps two processes from sharing a draft.
    const std::string draft = path + ".new" + std::to_string(getpid());
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    // fwrite answers 0 for zero bytes, which would look like a failure.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace engine::files
