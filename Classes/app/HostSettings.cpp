/*
 * Reads each address from the settings at the moment of the call, with nothing cached here.
 * Defaults chain: without a web host the server host serves, and without that 127.0.0.1.
 */
#include "app/HostSettings.h"

#include "Prelude.h"
#include "data/SettingKeys.h"
#include "net/MessageId.h"

namespace hosts {

std::string serverHost() { return settings().getString(settingKeys::kServerHost, "127.0.0.1"); }

std::string webHost() { return settings().getString(settingKeys::kWebHost, serverHost()); }

std::string deviceLoginHost() { return settings().getString(settingKeys::kDeviceLoginHost, serverHost()); }

std::string chatKey() { return settings().getString(settingKeys::kChatKey, "00000000-0000-0000-0000-000000000000"); }

std::string advertLink() {
    return settings().getString(settingKeys::kAdvertLink, format("http://%s:%d/", webHost(), kWebPort));
}

std::string shortName(const std::string& host) { return host.substr(0, host.find('.')); }

}  // namespace hosts
