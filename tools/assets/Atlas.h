#pragma once

#include "Content.h"
#include "Support.h"

namespace assets {

struct AtlasFiles {
    std::string png;
    std::string plist;
};

AtlasFiles buildAtlas(const std::string& name, const std::vector<const Picture*>& pictures, const Cache& cache);

}  // namespace assets
