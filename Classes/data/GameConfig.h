#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The integer switches of "GameConfig.txt".
class GameConfig {
public:
    static GameConfig* getInstance();

    void initLoadGameConfigFile();
    // 0 for a key that is missing or holds no integer.
    int getConfigInfo(std::string_view key) const;
    // Overrides a switch for this run.
    void setConfigInfo(std::string_view key, int value);

private:
    std::map<std::string, std::optional<int>, std::less<>> switches_;  // none: the value is no integer
};
