#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture shown in part: as a bar, by default growing from the left, or as a clock's sweep from twelve.
class ProgressTimer : public Sprite {
public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(std::string_view pictureName, Type type = Type::Bar) {
        return make<ProgressTimer>(pictureName, type);
    }
    bool init(std::string_view pictureName, Type type = Type::Bar);

    /// Kept within 0 and 100; starts at 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// The point that a bar grows from, in fractions of the picture: (0, 0.5) is the left edge.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// Which ways a bar grows: (1, 0) in width, (0, 1) in height.
    void setBarChangeRate(Point rate) { changeRate_ = rate; }
    /// A radial sweep goes anticlockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Canvas& canvas, const Paint& paint) override;

private:
    void drawBar(Canvas& canvas, const Paint& paint) const;
    void drawRadial(Canvas& canvas, const Paint& paint) const;

    Type type_ = Type::Bar;
    float percentage_ = 0;
    Point midpoint_ = anchor::kLeft;
    Point changeRate_{1, 0};
    bool reversed_ = false;
};

namespace act {
/// Runs a progress timer from where it stands to a percentage.
Action progressTo(float seconds, float percentage);
}  // namespace act

}  // namespace engine
