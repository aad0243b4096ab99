#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values under any key, kept between runs. Changes are written at the end of their frame, or by `flush`.
class Settings {
public:
    /// Reads the file; a damaged one is set aside with a warning. With an empty path nothing is kept.
    void open(std::string path);
    void flush();

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool changed_ = false;
};

Settings& settings();

}  // namespace engine
