#pragma once

#include <utility>

#include "engine/core/Owner.h"

namespace engine {

/// A counted object. Nothing dies in the middle of a frame: an object that nobody holds is freed at the frame's end,
/// so a panel may close itself from its own button and go on using its members.
class Object : public Owner {
public:
    /// Frees every object that nobody holds. The director calls it at the end of each frame.
    static void collect();

    /// For `make`: puts a new object on the list of those that nobody holds yet.
    static void abandon(Object* object);

private:
    template <class>
    friend class Ref;

    void hold() { ++holders_; }
    void letGo() {
        if (--holders_ == 0) abandon(this);
    }

    int holders_ = 0;
    bool abandoned_ = false;
};

/// Keeps an object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(const Ref& other) : Ref(other.target_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (object_) object_->letGo();
    }

    Ref& operator=(const Ref& other) { return *this = Ref(other); }
    Ref& operator=(T* target) { return *this = Ref(target); }
    Ref& operator=(std::nullptr_t) { return *this = Ref(); }
    Ref& operator=(Ref&& other) noexcept {
        Ref(std::move(other)).swap(*this);
        return *this;
    }

    T* get() const { return target_; }
    operator T*() const { return target_; }
    T* operator->() const { return target_; }
    void reset() { *this = Ref(); }

private:
    Ref(T* target, Object* object) : target_(target), object_(object) {
        if (object_) object_->hold();
    }
    void swap(Ref& other) noexcept {
        std::swap(target_, other.target_);
        std::swap(object_, other.object_);
    }

    T* target_ = nullptr;
    Object* object_ = nullptr;  // the same object, so that T may be only declared
};

/// Constructs an object that lives to the frame's end, or longer if a parent or a `Ref` takes it.
template <class T, class... Args>
T* construct(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Object::abandon(object);
    return object;
}

/// The body of every `create()`: constructs, then calls the public `bool init(args)`. Null when that fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = construct<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
