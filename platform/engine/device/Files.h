#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The app package and the writable folder. A name is looked up in the package unless it is an absolute path.
namespace engine::files {

void setFolders(std::string_view package, std::string_view writable);

std::string fullPath(std::string_view name);
/// A file of the writable folder; without a name the folder itself, ending in "/".
std::string writablePath(std::string_view name = {});

bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);
/// Replaces the file whole or not at all.
bool write(const std::string& path, std::string_view bytes);

}  // namespace engine::files
