#pragma once

namespace engine {

/// The one T of the process. It is never destroyed, because the game's singletons use the engine while they die.
template <class T, class Tag = T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
