#pragma once

#include <string>

// Where the game finds its services. Each is a key of the settings store; the ports are the protocol's own.
namespace hosts {

std::string serverHost();       // "serverHost": the login host; 127.0.0.1 by default
std::string webHost();          // "webHost": the server host by default
std::string deviceLoginHost();  // "deviceLoginHost": the login host of a device login; the server host by default
std::string chatKey();          // "chatKey"
std::string advertLink();       // "advertLink"
// The text before the first "." of a host name.
std::string shortName(const std::string& host);

}  // namespace hosts
