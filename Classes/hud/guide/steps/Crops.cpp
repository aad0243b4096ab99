// Level 1: harvesting, sowing and how crops grow.
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/objects/Land.h"

using namespace stage;

namespace {
constexpr Point kAbovePlot{0, 85};
constexpr int kAllPlotsDone = 6;
// An index, so this is the fourth plot.
constexpr size_t kFigurePlot = 3;
constexpr float kPauseAfterHarvest = 0.5f;

// Keeps the order of plots(). The test is a plain function pointer, so the lambdas passed in can't
// capture anything.
std::vector<Land*> plotsThat(bool (*test)(Land*)) {
    std::vector<Land*> found;
    for (Land* plot : plots()) {
        if (test(plot)) found.push_back(plot);
    }
    return found;
}

std::vector<Land*> ripePlots() {
    return plotsThat([](Land* plot) -> bool { return plot->whetherCanHarvest(); });
}

std::vector<Land*> emptyPlots() {
    return plotsThat([](Land* plot) -> bool { return plot->whetherCanSow(); });
}

// Null on a farm without plots.
Land* firstPlot() { return plots().empty() ? nullptr : plots().front(); }

// The arrow visits each plot in turn and stays at the last.
void pointAtPlots(const std::vector<Land*>& chosen, const char* textKey) {
    for (Land* plot : chosen) arrowAt(plot, kAbovePlot);
    // With three plots or fewer the figure stays where it is.
    if (const auto all = plots(); all.size() > kFigurePlot) figureBeside(all[kFigurePlot]);
    bubble(textKey);
}
}  // namespace

// Each plot in turn: the camera stays with the first, and ignores the others while it follows it.
void NewbieGuideController::cameraOnEach(const std::vector<Land*>& chosen) {
    for (Land* plot : chosen) cameraOn(plot);
}

void NewbieGuideController::newbieGuideHarvestLand() {
    // One harvested plot is enough to pass 1 instead of 0, which leads past the camera's tour of
    // the ripe plots.
    if (resuming()) return resumeAfterPan(progress() > 0 ? 1 : 0, firstPlot());
    switch (nowSingleStepIndex) {
        case 0: return cameraOnEach(ripePlots());
        case 1: return openPlayFlashPanel(0);
        default: return pointAtPlots(ripePlots(), "newbieGuideHarvestLand");
    }
}

void NewbieGuideController::playHarvestLand() {
    if (!isStep(GuideStep::HarvestLand)) return;
    // Progress counts harvested plots here, so the third harvest turns 2 into 3. It is stored
    // before the detection, which has to see the new count.
    setProgress(progress() + 1);
    hideArrow();
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideCropLand() {
    // If nothing has been sown yet, the step begins with its introduction even after a restart.
    if (resuming() && progress() > 0) return resumeAfterPan(2, firstPlot());
    switch (nowSingleStepIndex) {
        case 0:
            return scheduleOnce("sowing", kPauseAfterHarvest,
                                [] { overlay("newbieGuideCropLandfirst", "newbieGuide_Crop_first.mp3"); });
        case 1: return cameraOnEach(emptyPlots());
        case 2: return openPlayFlashPanel(1);
        default: return pointAtPlots(emptyPlots(), "newbieGuideCropLandInfo");
    }
}

void NewbieGuideController::playCropLadn() {
    if (isStep(GuideStep::CropLand)) {
        // Has to be read before kAllPlotsDone overwrites the progress. With two plots sown, sown
        // is 3, and the calls store 6 and then 3.
        const int sown = progress() + 1;
        setProgress(kAllPlotsDone);  // the server hears "finished" before each count
        setProgress(sown);
    } else if (!isStep(GuideStep::Visitor)) {
        return;
    }
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGUideCropProcess() {
    // Progress 0 passes -1 and progress 1 passes 0, one less than the progress in both cases.
    if (resuming()) return resumeAfterPan(progress() - 1, firstPlot());
    switch (nowSingleStepIndex) {
        case 0:
            hideArrow();
            hideBubble();
            return overlay("newbieGuideFullScreenLandInfo", "newbieGuide_CropGrowth.mp3");
        case 1: setProgress(1); return openPlayFlashPanel(2);
        default: return finishStep(2);
    }
}
