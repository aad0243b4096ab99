#include "app/HostSettings.h"

#include "Prelude.h"
#include "net/MessageId.h"

namespace hosts {

std::string serverHost() { return settings().getString("serverHost", "127.0.0.1"); }

std::string webHost() { return settings().getString("webHost", serverHost()); }

std::string chatKey() { return settings().getString("chatKey", "00000000-0000-0000-0000-000000000000"); }

std::string advertLink() { return settings().getString("advertLink", format("http://%s:%d/", webHost(), kWebPort)); }

std::string shortName(const std::string& host) { return host.substr(0, host.find('.')); }

}  // namespace hosts
