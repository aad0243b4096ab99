/*
 * Flies the balloon between a point off the map and its station and tells whether it can be
 * tapped. Each flight is one action whose closing callback updates the flags, and taps count only
 * while arrived_ is set. A call in while the balloon is leaving is kept and carried out when the
 * flight out has ended.
 */
#include "map/transport/Balloon.h"

#include "component/SpriteAutoRemove.h"
#include "component/Ui.h"

namespace {
constexpr Point kOffMap{0, -600};
constexpr Point kStation{780, 535};
// The full way is about 1377 units, or 69 a second. A flight out begun short of the station takes
// just as long, so it is slower.
constexpr float kFlightSeconds = 20;
constexpr std::string_view kBurnerSound = "reqiqiu2.mp3";
}  // namespace

bool Balloon::init() {
    // Drawn about its middle, the picture is raised by half its height to stand on the balloon's position.
    auto* body = add(SpriteAutoRemove::create("90068.png"));
    body->setAnchorPoint(anchor::kBottom);
    const Size size = body->sprite->getContentSize();
    body->setPositionY(size.height / 2);
    setContentSize(size);
    setPosition(kOffMap);
    return true;
}

bool Balloon::detectionTouchElements(const Touch& touch) const {
    const Size size = getContentSize();
    return arrived_ && Rect({-size.width / 2, 0}, size).contains(convertToNodeSpace(touch.location));
}

void Balloon::intoMainScene() {
    logLine(" Balloon::intoMainScene");
    if (leaving_) {
        comeBackPending_ = true;
        return;
    }
    flyingIn_ = true;
    arrived_ = false;
    stopAllActions();
    setPosition(kOffMap);
    runAction(act::sequence(act::moveTo(kFlightSeconds, kStation), act::call([this] { visiMoveToMainSceneOver(); })));
}

void Balloon::visiMoveToMainSceneOver() {
    logLine("Balloon::visiMoveToMainSceneOver()");
    CommonTools::playSoundEffect(kBurnerSound);
    arrived_ = true;
    flyingIn_ = false;
    calledAtOnce = false;
}

void Balloon::mainSceneWait() {
    logLine(" Balloon::mainSceneWai");
    // A running flight is left alone; its own callback sets arrived_.
    if (getRunningActionCount() > 0) return;
    setPosition(kStation);
    arrived_ = true;
}

void Balloon::outMainScene() {
    logLine(" Balloon::outMainScene");
    leaving_ = true;
    CommonTools::playSoundEffect(kBurnerSound);
    arrived_ = false;
    stopAllActions();
    runAction(act::sequence(act::moveTo(kFlightSeconds, kOffMap), act::call([this] { visiMoveToOutMainSceneOver(); })));
}

void Balloon::visiMoveToOutMainSceneOver() {
    logLine(" Balloon::visiMoveToOutMainSceneOver");
    leaving_ = false;
    // leaving_ must be false by now, or intoMainScene would only note the request again.
    if (std::exchange(comeBackPending_, false)) intoMainScene();
    arrived_ = false;
}
