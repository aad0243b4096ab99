#pragma once

#include "Content.h"
#include "Support.h"

namespace assets {

/// Runs these .art files, each with the variables and shapes of `sourceFolder`/shared.
Content readArt(const Path& sourceFolder, const std::vector<Path>& files);

}  // namespace assets
