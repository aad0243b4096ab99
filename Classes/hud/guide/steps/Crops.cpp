// Level 1: harvesting, sowing and how crops grow.
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "map/objects/Land.h"

using namespace stage;

namespace {
constexpr Point kAbovePlot{0, 85};
constexpr int kAllPlotsDone = 6;
constexpr size_t kFigurePlot = 3;
constexpr float kPauseAfterHarvest = 0.5f;

Land* lastPlotThat(bool (*test)(Land*)) {
    Land* last = nullptr;
    for (Land* plot : plots()) {
        if (test(plot)) last = plot;
    }
    return last;
}

Land* ripePlot() {
    return lastPlotThat([](Land* plot) -> bool { return plot->whetherCanHarvest(); });
}

Land* emptyPlot() {
    return lastPlotThat([](Land* plot) -> bool { return plot->whetherCanSow(); });
}

Land* firstPlot() { return plots().empty() ? nullptr : plots().front(); }

void pointAtPlot(Land* plot, const char* textKey) {
    arrowAt(plot, kAbovePlot);
    if (const auto all = plots(); all.size() > kFigurePlot) figureBeside(all[kFigurePlot]);
    bubble(textKey);
}
}  // namespace

void NewbieGuideController::newbieGuideHarvestLand() {
    if (resuming()) return resumeAfterPan(progress() > 0 ? 1 : 0, firstPlot());
    switch (nowSingleStepIndex) {
        case 0: return cameraOn(ripePlot());
        case 1: return openPlayFlashPanel(0);
        default: return pointAtPlot(ripePlot(), "newbieGuideHarvestLand");
    }
}

void NewbieGuideController::playHarvestLand() {
    if (!isStep(GuideStep::HarvestLand)) return;
    setProgress(progress() + 1);
    hideArrow();
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGuideCropLand() {
    if (resuming() && progress() > 0) return resumeAfterPan(2, firstPlot());
    switch (nowSingleStepIndex) {
        case 0:
            return scheduleOnce("sowing", kPauseAfterHarvest,
                                [] { overlay("newbieGuideCropLandfirst", "newbieGuide_Crop_first.mp3"); });
        case 1: return cameraOn(emptyPlot());
        case 2: return openPlayFlashPanel(1);
        default: return pointAtPlot(emptyPlot(), "newbieGuideCropLandInfo");
    }
}

void NewbieGuideController::playCropLadn() {
    if (isStep(GuideStep::CropLand)) {
        const int sown = progress() + 1;
        setProgress(kAllPlotsDone);  // the server hears "finished" before each count
        setProgress(sown);
    } else if (!isStep(GuideStep::Visitor)) {
        return;
    }
    newbieGuideDetectionStep();
}

void NewbieGuideController::newbieGUideCropProcess() {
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
