#pragma once

#include "Prelude.h"

/// JinDuTiao: a progress bar, centred on its origin and filling from the left.
class JinDuTiao : public Node {
public:
    static JinDuTiao* create() { return make<JinDuTiao>(); }
    bool init();

    void setBackSprite(std::string_view name, Size size);
    /// The fill, of a loaded frame or else of the file of that name, whichever `fromFrame` says: the picture is found
    /// by its name either way.
    void setProgressSprite(std::string_view name, bool fromFrame = true);
    void setProgressTimer(float percent);
    void setFadeOut(float seconds);

    NineSlice* background = nullptr;
    ProgressTimer* progressTimer = nullptr;
};
