#pragma once

#include "server/core/Archive.h"

namespace server {

/// So many of an item, of money or of experience, by item id.
struct Goods {
    int item = 0;
    int count = 0;

    void fields(Archive& a) { a("item", item)("count", count); }
};

}  // namespace server
