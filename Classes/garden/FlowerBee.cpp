/*
 * Loops the bee's pictures while an endlessly repeated spline carries the clip along two touching
 * ovals; the node itself stays where its owner puts it.
 */
#include "garden/FlowerBee.h"

#include "garden/GardenClips.h"

namespace {

constexpr Point kLoopRadius{15, 10};
constexpr float kSecondsPerPass = 2;
// The turning points of the figure of eight, as the flight was first laid out.
constexpr float kHalfTurn = 3.1415925f;
constexpr float kFullTurn = 6.283185f;

void addArc(std::vector<Point>& path, Point center, float from, float step, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = from + step * i;
        path.push_back(center + Point(kLoopRadius.x * std::cos(angle), kLoopRadius.y * std::sin(angle)));
    }
}

}  // namespace

bool FlowerBee::init(std::string_view framePattern, int frameCount) {
    MovieClip* clip = add(numberedClip(framePattern, frameCount));
    clip->playSf(MovieClip::kLoop);
    initBeeMc(clip);
    return true;
}

void FlowerBee::initBeeMc(Node* clip) {
    std::vector<Point> path;
    // The last of the 126 angles is 6.25, just short of a full turn.
    addArc(path, {}, 0, 0.05f, 126);
    // Centres 30 apart with radii of 15 make the ovals meet at x = 15.
    const Point secondCenter{2 * kLoopRadius.x, path[1].y};
    addArc(path, secondCenter, kHalfTurn, -0.05f, 63);
    // The second oval runs the other way round, in two halves that both count down: from half a
    // turn to about 0.04, then from a full turn to about 3.16.
    addArc(path, secondCenter, kFullTurn, -0.04f, 79);
    clip->runAction(act::repeatForever(act::splineTo(kSecondsPerPass, path, 0)));
}
