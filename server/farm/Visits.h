#pragma once

#include "server/core/Context.h"

namespace server {

/// The player's record, the own farm and the features' pushes: all that follows a login.
void pushLogin(Context& c);

}  // namespace server
