/*
 * Keeps settings as text by key, loaded from one JSON object by open and written back by flush.
 * The setters change memory only, so a change survives the process only once flush has run.
 */
#include "engine/device/Settings.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"

namespace engine {

Settings& settings() { return immortal<Settings>(); }

// Starts from a blank state, so values and unsaved changes from an earlier path do not leak into
// the new one.
void Settings::open(std::string path) {
    *this = {};
    path_ = std::move(path);
    const auto text = path_.empty() ? std::nullopt : files::read(path_);
    if (!text) return;

    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from exhausting the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
    const auto isText = [](const auto& member) { return member.value.IsString(); };
    // Loading is all or nothing: a single value that is not a string, such as a bare 5, sets the
    // whole file aside.
    if (document.HasParseError() || !document.IsObject() ||
        !std::all_of(document.MemberBegin(), document.MemberEnd(), isText)) {
        const std::string aside = path_ + ".damaged";
        // Moving the file keeps its contents from being overwritten by the next flush.
        std::rename(path_.c_str(), aside.c_str());
        writeLog(LogKind::Warning, format("the settings were damaged, and are set aside as %s", aside));
        return;
    }
    const auto textOf = [](const rapidjson::Value& value) {
        // Passing the length keeps text with a null character whole.
        return std::string(value.GetString(), value.GetStringLength());
    };
    for (const auto& member : document.GetObject()) values_[textOf(member.name)] = textOf(member.value);
}

void Settings::flush() {
    if (!changed_ || path_.empty()) return;
    changed_ = false;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.String(key);
        writer.String(value);
    }
    writer.EndObject();
    if (!files::write(path_, text.GetString())) writeLog(LogKind::Warning, format("cannot write %s", path_));
}

bool Settings::has(std::string_view key) const { return values_.contains(key); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    // A failed parse leaves `fallback` untouched: "abc" or a number too large for an int gives the
    // fallback, while "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

// Goes through the integer form, so the stored text "true" is no number and gives the fallback.
bool Settings::getBool(std::string_view key, bool fallback) const { return getInt(key, fallback) != 0; }

void Settings::setString(std::string_view key, std::string_view value) {
    // Storing an equal value does not cause a write. The test for the key is needed because an
    // absent one reads as a fallback, which might equal the new value.
    changed_ |= !has(key) || getString(key) != value;
    values_[std::string(key)] = value;
}

void Settings::setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }

void Settings::setBool(std::string_view key, bool value) { setInt(key, value); }

}  // namespace engine
