#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EventBus.h"

namespace engine {

struct Timer;

/// A timer's callback: takes the seconds since its last call, or nothing.
using TimerCallback = OptionalArgument<float>;

/// Anything that timers, listeners and pending answers can belong to: they all end with their owner.
/// A singleton or a record derives from it directly; nodes have it through `Object`.
class Owner {
public:
    static constexpr int kForever = -1;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Calls back every `interval` seconds (0: every frame). `repeats` 3 means four calls. The first call comes
    /// after `delay` when that is above 0. A key that is already scheduled is replaced.
    void schedule(std::string_view key, float interval, TimerCallback callback, int repeats = kForever,
                  float delay = 0);
    /// Calls back once; with a delay of 0, in the next frame.
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    /// The same without a key: any number of them may be pending.
    void after(float delay, TimerCallback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    /// Calls `update` every frame: after the actions, before the timers, lower priorities first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Ends every timer and the per-frame call.
    void unscheduleAll();

    /// Listens for a custom event, or observes a notification.
    ListenerId listen(std::string_view name, EventCallback callback);
    ListenerId observe(std::string_view name, EventCallback callback);
    /// Removes this owner's listeners and observers: of one name, or all of them.
    void stopListening(std::string_view name);
    void stopListening();

    /// Holds true until the owner dies.
    std::shared_ptr<const bool> life() const { return life_; }

protected:
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }
    void endLife();

private:
    friend class Scheduler;
    void addTimer(std::shared_ptr<Timer> timer);

    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

/// Watches an owner without keeping it alive, and turns null when it dies. A node dies at the end of the frame in
/// which it lost its last parent or `Ref`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), life_(target ? target->life() : nullptr) {}
    Weak& operator=(T* target) { return *this = Weak(target); }
    Weak& operator=(std::nullptr_t) { return *this = Weak(); }

    T* get() const { return life_ && *life_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> life_;
};

}  // namespace engine
