#pragma once

#include "Prelude.h"

class MovieClip;

// The four pages of the opening comic, shown once to each player. Centred on its position.
class OpeningAnimationLayer : public Node {
public:
    static OpeningAnimationLayer* create(std::function<void()> finished) {
        return make<OpeningAnimationLayer>(std::move(finished));
    }
    static bool wasSeen();
    bool init(std::function<void()> finished);

private:
    void playPage();
    void pageEnded();
    void advance();

    std::function<void()> finished_;
    MovieClip* clip_ = nullptr;
    int page_ = 1;
    TouchListener* touch_ = nullptr;  // on the black sheet
};
