/*
 * Holds the one Device and tells the time by its clock, or by the system's when it has none.
 */
#include "engine/device/Device.h"

#include <chrono>

#include "engine/core/Immortal.h"

namespace engine {

Device& device() { return immortal<Device>(); }

int64_t nowMs() {
    using namespace std::chrono;
    if (device().clock) return device().clock->nowMs();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
