#pragma once

#include "server/LocalServer.h"
#include "server/core/World.h"

namespace server {

/// Makes the neighbours' farms, ids 1 to 6, unless they exist.
void seedNeighbours(World& world);
/// Makes the farm of an unknown account.
Farm& seedPlayer(World& world, const std::string& account, const Options& options);

}  // namespace server
