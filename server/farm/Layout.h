#pragma once

#include "server/core/Context.h"

// How the farms that the server makes are laid out. The road runs along row -1, and the gate is at columns 25 and 26.
namespace server {

/// The service buildings, the first six plots and the empty chicken coop.
void layOutHomestead(Context& c);
/// The bakery, the feed mill, the chickens and the plots that the guide has had built before the farm's level.
void layOutGuideWork(Context& c);
/// All that the farm's level allows, at work and decorated.
void layOutGrownFarm(Context& c);
/// Trees and rocks on the land that is still free, away from the yard.
void layOutWilderness(Context& c);
/// Fills the open land with plots, flower beds, lamps and full chicken coops, up to so many objects and animals.
void crowd(Context& c, int objects, int animals);

}  // namespace server
