#pragma once

#include "Prelude.h"

// The icon of a stored building or a gained decoration, which flies to the shop button.
class BuildingSaveEffect : public Node {
public:
    // Without a map object (a unique id of 0 or less) it starts where the caller places it.
    static BuildingSaveEffect* createBuildingSaveEffect(int modelId, int onlyId) {
        return make<BuildingSaveEffect>(modelId, onlyId);
    }
    bool init(int modelId, int onlyId);
    // Starts the flight and answers where it starts.
    Point playBuildingSaveEffect();

private:
    int onlyId_ = 0;
};
