/*
 * Reads a JSON object of integer switches on first use and answers lookups from memory, where
 * overrides also live.
 */
#include "data/GameConfig.h"

#include <rapidjson/document.h>

#include "Prelude.h"

GameConfig* GameConfig::getInstance() {
    static GameConfig instance = [] {
        GameConfig config;
        config.initLoadGameConfigFile();
        return config;
    }();
    return &instance;
}

void GameConfig::initLoadGameConfigFile() {
    const std::string text = files::read("GameConfig.txt").value_or("");
    logLine("aaa");
    logLine("%s", text);
    // Emptied before parsing, so after a failed parse each key reads 0; loading again also
    // discards overrides.
    switches_.clear();
    rapidjson::Document document;
    if (document.Parse(text.c_str()).HasParseError() || !document.IsObject()) return;
    for (const auto& member : document.GetObject()) {
        std::optional<int> value;
        if (member.value.IsInt()) value = member.value.GetInt();
        // `emplace` keeps the first of duplicate keys. A value such as 1.5 or "2" is stored as
        // none and reads as 0.
        switches_.emplace(member.name.GetString(), value);
    }
}

int GameConfig::getConfigInfo(std::string_view key) const {
    const auto found = switches_.find(key);
    if (found == switches_.end() || !found->second) return 0;
    logLine("value.GetInt():%d", *found->second);
    return *found->second;
}

void GameConfig::setConfigInfo(std::string_view key, int value) { switches_[std::string(key)] = value; }
