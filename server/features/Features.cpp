/*
 * Expands one feature list twice, first into declarations and then into calls that fill a single
 * registry.
 */
#include "server/core/Registry.h"

namespace server {

#define FEATURE(name) void add##name(Registry&);
#include "server/features/Features.inc"
#undef FEATURE

Registry allFeatures() {
    Registry registry;
#define FEATURE(name) add##name(registry);
#include "server/features/Features.inc"
#undef FEATURE
    return registry;
}

}  // namespace server
