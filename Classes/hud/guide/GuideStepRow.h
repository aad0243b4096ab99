#pragma once

#include <span>
#include <string>

class NewbieGuideController;

// One step of the guide: when it runs, when it is over, what moves it on, and its script.
struct GuideStepRow {
    enum Trait : unsigned {
        Camera = 1,       // the camera's arrival moves its sub-step on
        Overlay = 2,      // so does a closed overlay or movie
        OpenGates = 4,    // it leaves the gates as they are
        ExactFinish = 8,  // only exactly `finishedAt` counts as finished
        NotZero = 16      // any progress but 0 counts as finished
    };

    int level;
    const char* name;
    int finishedAt;
    unsigned traits;
    void (NewbieGuideController::*script)();

    bool has(Trait trait) const { return (traits & trait) != 0; }
    bool isFinished(int progress) const {
        if (has(NotZero)) return progress != 0;
        return has(ExactFinish) ? progress == finishedAt : progress >= finishedAt;
    }

    static std::span<const GuideStepRow> all();
    static const GuideStepRow* find(const std::string& name);
};
