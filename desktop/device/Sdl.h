#pragma once

#include <SDL.h>

#include <memory>

#include "engine/device/Device.h"

namespace desktop {

template <auto Free>
struct Freeing {
    void operator()(auto* thing) const { Free(thing); }
};

/// Owns something that a C library made.
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<Free>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// The surface's pixels with premultiplied alpha; an empty image when they cannot be read.
engine::Image imageOf(SDL_Surface& surface);

}  // namespace desktop
