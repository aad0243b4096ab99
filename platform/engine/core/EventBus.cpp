#include "engine/core/EventBus.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Owner.h"

namespace engine {

struct EventBus::Listener {
    ListenerId id = 0;
    const Owner* owner = nullptr;  // only compared
    std::shared_ptr<const bool> ownerLife;
    EventCallback callback;
    bool removed = false;

    bool hasEnded() const { return removed || (ownerLife && !*ownerLife); }
};

EventBus& customEvents() { return immortal<EventBus, struct CustomEvents>(); }

EventBus& notifications() { return immortal<EventBus, struct Notifications>(); }

ListenerId EventBus::listen(std::string_view name, const Owner* owner, EventCallback callback) {
    static ListenerId lastId = 0;
    Listeners& listeners = byName_[std::string(name)];
    removeIf(listeners, &Listener::hasEnded);
    listeners.push_back(
        std::make_shared<Listener>(Listener{++lastId, owner, owner ? owner->life() : nullptr, std::move(callback)}));
    return lastId;
}

void EventBus::dispatch(std::string_view name, EventData data) {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return;
    const Event event{found->first, std::move(data)};
    for (const auto& listener : Listeners(found->second)) {
        if (!listener->hasEnded()) listener->callback(event);
    }
}

void EventBus::removeIf(Listeners& listeners, const std::function<bool(const Listener&)>& matches) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->removed = matches(*listener); });
}

void EventBus::remove(ListenerId id) {
    for (auto& [name, listeners] : byName_) removeIf(listeners, [id](const Listener& one) { return one.id == id; });
}

void EventBus::removeAll(std::string_view name) {
    removeIf(byName_[std::string(name)], [](const Listener&) { return true; });
}

void EventBus::removeOwned(const Owner* owner, std::string_view name) {
    removeIf(byName_[std::string(name)], [owner](const Listener& one) { return one.owner == owner; });
}

void EventBus::removeOwned(const Owner* owner) {
    for (const auto& [name, listeners] : byName_) removeOwned(owner, name);
}

size_t EventBus::listenerCount(std::string_view name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return 0;
    return std::ranges::count_if(found->second, [](const auto& listener) { return !listener->hasEnded(); });
}

}  // namespace engine
