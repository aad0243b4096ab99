#pragma once

#include <functional>
#include <string>

#include "Prelude.h"

// A large figure with a speech box over the darkened screen. It stands at the screen's centre and takes every touch.
class SpeechScene : public Node {
public:
    enum class Side { Left, Right };  // where the figure stands

    static SpeechScene* create(const char* figureClip, Side side = Side::Left) {
        return make<SpeechScene>(figureClip, side);
    }
    bool init(const char* figureClip, Side side);
    void say(const std::string& text);

    std::function<void()> onTap;

private:
    Node* box_ = nullptr;
    Label* text_ = nullptr;
    bool popsIn_ = true;
};
