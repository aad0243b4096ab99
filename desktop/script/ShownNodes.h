#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

/// A node as a script sees it.
struct ShownNode {
    std::string type;
    std::string name;
    std::string picture;
    std::string text;
    engine::Rect box;  // in the world; round its children when it has no size of its own

    bool matches(const std::string& what) const {
        return what == type || what == name || what == picture || what == text;
    }
};

/// The visible nodes of the running scene that reach into the screen, back to front.
std::vector<ShownNode> shownNodes();

}  // namespace desktop
