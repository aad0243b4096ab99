#pragma once

#include "server/core/Context.h"

namespace server {

/// Hands a request of a player who is logged in to the feature that asked for it.
void handleRequest(Context& c, MessageId id, Buffer& in);

}  // namespace server
