#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Owner;

/// A callback that may leave out its one argument.
template <class Argument>
class OptionalArgument : public std::function<void(Argument)> {
public:
    OptionalArgument() = default;
    template <std::invocable<Argument> F>
    OptionalArgument(F callback) : std::function<void(Argument)>(std::move(callback)) {}
    template <std::invocable<> F>
    requires(!std::invocable<F, Argument>) OptionalArgument(F callback)
        : std::function<void(Argument)>([callback = std::move(callback)](Argument) mutable { callback(); }) {}
};

/// What an event carries: nothing, a text (kept as `std::string`), a pointer to a node or other owner, or any value.
class EventData {
public:
    EventData() = default;
    template <class T>
    EventData(T value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value_ = std::string(value);
        } else if constexpr (std::is_convertible_v<T, Owner*>) {
            value_ = static_cast<Owner*>(value);
        } else {
            value_ = std::move(value);
        }
    }
    const std::any& value() const { return value_; }

private:
    std::any value_;
};

struct Event {
    std::string_view name;
    EventData payload;

    /// The value carried, or null when it is of another type.
    template <class T>
    const T* data() const {
        return std::any_cast<T>(&payload.value());
    }
    template <class T>
    T valueOr(T fallback) const {
        return data<T>() ? *data<T>() : fallback;
    }
    std::string text() const { return valueOr<std::string>({}); }
    /// The node or other owner carried, or null when it is no T.
    template <class T>
    T* object() const {
        return dynamic_cast<T*>(valueOr<Owner*>(nullptr));
    }
};

using EventCallback = OptionalArgument<const Event&>;

/// Names one listener; 0 is none.
using ListenerId = uint64_t;

/// Named events, delivered at once and in the order of listening. A listener may raise events and add or remove
/// listeners: one removed in mid-dispatch is not called, one added hears the next dispatch.
class EventBus {
public:
    /// The listener ends with its owner; without one it stays until it is removed.
    ListenerId listen(std::string_view name, const Owner* owner, EventCallback callback);
    void dispatch(std::string_view name, EventData data = {});

    void remove(ListenerId id);
    void removeAll(std::string_view name);
    void removeOwned(const Owner* owner, std::string_view name);
    void removeOwned(const Owner* owner);
    size_t listenerCount(std::string_view name) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<Listener>>;
    static void removeIf(Listeners& listeners, const std::function<bool(const Listener&)>& matches);

    std::map<std::string, Listeners, std::less<>> byName_;
};

EventBus& customEvents();
EventBus& notifications();

}  // namespace engine
