#pragma once

#include "Prelude.h"

// The game's answers to launch, background and foreground.
class AppDelegate : public Application {
public:
    // The wanted size, widened or heightened to the frame's aspect. A side of 0 takes the frame's.
    static Size designSizeFor(Size wanted, Size frame);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
