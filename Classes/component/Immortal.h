#pragma once

#include <memory>

/// A value that is never destroyed, for singletons that hold nodes: at exit the engine may be gone before them.
template <class T>
class Immortal {
public:
    template <class... Args>
    explicit Immortal(Args&&... args) : value_(std::forward<Args>(args)...) {}
    ~Immortal() {}

    T* get() const { return &value_; }

private:
    union {
        mutable T value_;
    };
};
