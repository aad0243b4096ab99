#pragma once

#include "Prelude.h"
#include "data/GameEvents.h"

// Named custom events. A node or other owner listens with its own `listen`, which ends with it.
class EventManager : public Node {
public:
    static EventManager* getInstance();
    static void cleanEventManagerInstance();

    // A listener without an owner: it stays until it is removed.
    static ListenerId addEventListenerManager(std::string_view name, EventCallback callback);
    static void removeEventListener(ListenerId listener);
    static void removeAllEventListener(std::string_view name);
    static void dispatchEvent(std::string_view name);
    static void dispatchEventData(std::string_view name, EventData data);
};
