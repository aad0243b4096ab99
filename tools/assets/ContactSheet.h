#pragma once

#include "Content.h"
#include "Support.h"

namespace assets {

/// A PNG of the pictures, and of up to three frames of the clips, whose names contain `filter`.
std::string contactSheet(const Content& content, const std::string& filter, const Cache& cache);

}  // namespace assets
