#pragma once

#include "Prelude.h"

/// Anything that plays and stops like a clip.
class McFather : public Node {
public:
    virtual void stop() {}
    virtual void play(int /*code*/) {}
};
