#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Archive.h"

namespace server {

/// An object of a web page, whose values are all texts.
struct WebRow {
    std::map<std::string, std::string> members;

    void fields(Archive& a) {
        for (auto& [name, value] : members) a(name.c_str(), value);
    }
};

}  // namespace server
