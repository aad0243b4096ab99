#pragma once

#include <functional>

#include "Prelude.h"

class SpriteGrey;

/// A plus and a minus picture that call back on a press, and again and again while held.
class AddAndSumButton : public Node {
public:
    static AddAndSumButton* create() { return make<AddAndSumButton>(); }

    /// The minus picture stands at the origin and the plus picture at (x, y).
    void setButton(std::string_view plusFrame, int plusTag, std::string_view minusFrame, int minusTag, float x,
                   float y);
    /// +1 or -1: the side last pressed.
    int getAddNumber() const { return addNumber_; }
    /// Whether a held button speeds up, and after how many repeats each time.
    void setIntervalChange(bool speedsUp) { intervalChange_ = speedsUp; }
    void setIntervalRate(int repeats) { intervalRate_ = countdown_ = repeats; }

    std::function<void()> callback;
    SpriteGrey* plus = nullptr;
    SpriteGrey* minus = nullptr;

private:
    SpriteGrey* addSide(std::string_view frame, int tag, Point at, int direction);
    void startRepeating();
    void repeat();

    int addNumber_ = 1;
    float interval_ = 0;
    int intervalRate_ = 5;
    int countdown_ = 5;
    bool intervalChange_ = false;
};
