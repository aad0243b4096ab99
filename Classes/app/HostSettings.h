#pragma once

#include <string>

// Where the game finds its services. Each is a key of the settings store.
namespace hosts {

inline constexpr int kLoginPort = 12014;
inline constexpr int kGamePort = 12009;
inline constexpr int kWebPort = 8080;

std::string serverHost();  // "serverHost": the login host; 127.0.0.1 by default
std::string webHost();     // "webHost": the server host by default
std::string chatKey();     // "chatKey"
std::string advertLink();  // "advertLink"
// The text before the first "." of a host name.
std::string shortName(const std::string& host);

}  // namespace hosts
