#pragma once

#include "Content.h"
#include "Script.h"

namespace assets {

/// Reads a `sound` or `music` command and its children.
Sound readSound(const Call& call, Shapes& shapes);
std::string synthesiseMp3(const Sound& sound, const Cache& cache);

}  // namespace assets
