/*
 * Static front to the engine's custom events, plus one shared node made on first use; the event
 * functions never touch that node, so cleaning it up removes no listeners.
 */
#include "data/EventManager.h"

namespace {
Ref<EventManager> instance;
}

EventManager* EventManager::getInstance() {
    if (!instance) instance = make<EventManager>();
    return instance;
}

void EventManager::cleanEventManagerInstance() {
    // Detached first, so no parent keeps the old node once the reference is dropped.
    if (instance) instance->removeFromParent();
    instance.reset();
}

ListenerId EventManager::addEventListenerManager(std::string_view name, EventCallback callback) {
    return customEvents().listen(name, nullptr, std::move(callback));
}

void EventManager::removeEventListener(ListenerId listener) { customEvents().remove(listener); }

void EventManager::removeAllEventListener(std::string_view name) { customEvents().removeAll(name); }

void EventManager::dispatchEvent(std::string_view name) { customEvents().dispatch(name); }

void EventManager::dispatchEventData(std::string_view name, EventData data) {
    customEvents().dispatch(name, std::move(data));
}
