/*
 * Runs a garden tree that makes products one after another and shows each finished one as an icon
 * on a separate layer. openTime starts a timer that ticks once a second, updataTime moves due
 * products out of the queue, and itemCreateEnd records them until harvestItem takes the oldest.
 * The entries of iconIds_ and finishedItems belong together by position, so production and harvest
 * change both lists in step. recoveryNormalState ends the working look whenever the queue runs
 * empty.
 */
#include "garden/SecretGardenSynthesisTree.h"

#include <numbers>

#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "garden/GardenClips.h"
#include "map/layers/SynthesisItemViewLayer.h"

namespace {

constexpr Point kClipAt{95, 110};
constexpr char kWorkTimer[] = "work";
constexpr char kButterflyTimer[] = "butterflies";

struct Butterfly {
    const char* frames;
    Point at;
};
constexpr Butterfly kButterflies[] = {
    {"butterfly_0_%d.png", {90, 230}}, {"butterfly_2_%d.png", {200, 180}}, {"butterfly_1_%d.png", {200, 80}}};

// A circle to the left of where it starts.
Action butterflyRound() {
    // The offsets start at (0, 0), reach (-35, 35) at i = 2 and (-70, 0) at i = 4, and are back at
    // (0, 0) at i = 8. Because the path closes on itself, repeating it causes no jump.
    constexpr float kRadius = 35;
    std::vector<Point> points;
    for (int i = 0; i <= 8; ++i) {
        const float angle = i * std::numbers::pi_v<float> / 4;
        points.push_back(Point(std::cos(angle) - 1, std::sin(angle)) * kRadius);
    }
    return act::splineBy(2.5f, points, 0);
}

SynthesisItemViewLayer* iconLayer() { return LayerManager::getInstance()->synthesisItemViewLayer; }

}  // namespace

SecretGardenSynthesisTree::~SecretGardenSynthesisTree() {
    logLine("SecretGardenSynthesisTree::~SecretGardenSynthesisTree");
}

void SecretGardenSynthesisTree::initGardenBuilding(int modelId, int slots, int endTime, const std::vector<int>& items) {
    buildingData.modelId = buildingData.onlyId = modelId;
    configModel = ConfigFileManager::getInstance()->getFileMode(modelId);
    openBoxNum = slots;
    queue = {items, endTime};
    setBuildingOffestXY(ConfigFileManager::getInstance()->getBuildingOffset(modelId));
}

bool SecretGardenSynthesisTree::init() {
    initSkin();
    return true;
}

void SecretGardenSynthesisTree::initSkin() {
    // The picture's name is built from the model id, so the id must be set before this runs; 5
    // would give "b5.png".
    setPicture(format("b%d.png", getModelId()));
    setAnchorPoint(anchor::kBottom);
    clip_ = add(numberedClip("graden_31014_%d.png", 6), kClipAt);
}

void SecretGardenSynthesisTree::openTime(int endTime) {
    queue.endTime = endTime;
    if (OperationValidate::validataNowSceneMe()) openCretaeItemTimer();
}

void SecretGardenSynthesisTree::openCretaeItemTimer() {
    // A tree that is already working keeps its butterflies and does not start a second set.
    if (!butterflies_) {
        butterflies_ = add(Node::create());
        // The last argument counts the repeats after the first call, so 2 gives three calls, one
        // for each entry of kButterflies.
        schedule(
            kButterflyTimer, 0.5f, [this] { delayCreateButterfly(); }, std::ssize(kButterflies) - 1);
    }
    clip_->playSf(MovieClip::kLoop);
    schedule(kWorkTimer, 1, [this] { updataTime(); });
    // Settles at once what fell due earlier instead of waiting a second. It has to follow the
    // lines above, since with an empty queue it stops the timers and clip they have just started.
    updataTime();
}

void SecretGardenSynthesisTree::delayCreateButterfly() {
    // The number of butterflies already there is the index of the next one.
    const size_t index = butterflies_->getChildrenCount();
    MovieClip* butterfly = butterflies_->add(numberedClip(kButterflies[index].frames, 10), kButterflies[index].at);
    butterfly->playSf(MovieClip::kLoop);
    if (index == 0) {
        // The first butterfly turns the shared parent node, which carries the whole group along;
        // the later ones add a round of their own in the opposite direction.
        butterflies_->runAction(act::repeatForever(butterflyRound().reverse()));
    } else {
        butterfly->runAction(act::repeatForever(butterflyRound()));
    }
}

void SecretGardenSynthesisTree::updataTime() {
    for (const int itemId : queue.settle(Tools::getServerTimer(), itemSeconds)) itemCreateEnd(itemId);
    if (queue.items.empty()) recoveryNormalState();
}

void SecretGardenSynthesisTree::itemCreateEnd(int itemId) {
    // Without an icon layer a 0 is stored, so that the two lists stay equally long.
    iconIds_.push_back(iconLayer() ? iconLayer()->addGardenSynthesisItem(itemId, this) : 0);
    finishedItems.push_back(itemId);
}

void SecretGardenSynthesisTree::itemQuickOk() {
    if (queue.items.empty()) return;
    // The work stops before the first product is finished early, and starts afresh with new
    // butterflies if others are still waiting.
    recoveryNormalState();
    itemCreateEnd(queue.finishFirst(Tools::getServerTimer(), itemSeconds));
    if (!queue.items.empty()) openCretaeItemTimer();
}

Point SecretGardenSynthesisTree::harvestItem() {
    if (finishedItems.empty()) return {};
    const int iconId = iconIds_.front();
    iconIds_.erase(iconIds_.begin());
    finishedItems.erase(finishedItems.begin());
    if (!iconLayer()) return {};
    const Point from = iconLayer()->removeSynthesisItem(iconId);
    // The remaining icons move up one place: with icons 7, 8 and 9, taking 7 away puts 8 at place
    // 0 and 9 at place 1.
    for (int i = 0; i < std::ssize(iconIds_); ++i) iconLayer()->upDataGardenItemPoint(iconIds_[i], this, i);
    return from;
}

void SecretGardenSynthesisTree::removeIcons() {
    if (SynthesisItemViewLayer* icons = iconLayer()) {
        for (const int iconId : iconIds_) icons->removeSynthesisItem(iconId);
    }
    iconIds_.clear();
}

void SecretGardenSynthesisTree::recoveryNormalState() {
    unschedule(kWorkTimer);
    // Work may end before the last butterfly has appeared. If this timer kept running,
    // delayCreateButterfly would use the parent node that the next line clears.
    unschedule(kButterflyTimer);
    // Clearing the member lets the next openCretaeItemTimer build a new group.
    removeChild(std::exchange(butterflies_, nullptr));
    clip_->stopSf();
    clip_->playSfOneFrame(0);
}
