#include "app/OpeningAnimationLayer.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"

namespace {

constexpr int kPages = 4;
constexpr float kAutoAdvanceSeconds = 3;
constexpr float kBleed = 100;
constexpr Point kClipAnchor{1, 0};

std::string seenKey() { return format("%d_%s", PlayerDataManager::getInstance()->playerId, "openingAnimation"); }

}  // namespace

bool OpeningAnimationLayer::wasSeen() { return settings().getBool(seenKey()); }

bool OpeningAnimationLayer::init(std::function<void()> finished) {
    finished_ = std::move(finished);
    setName("openingComic");
    NineSlice* sheet = ui::addSlice(this, "ui_hei.png", {visibleSize().width + kBleed, visibleSize().height + kBleed});
    clip_ = add(MovieClip::create());
    clip_->setAnchorPoint(kClipAnchor);
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        if (event.object<MovieClip>() == clip_) pageEnded();
    });

    // The sheet takes the taps between pages; while a page plays its listener is off. Behind it the layer holds
    // every tap on the sheet that the sheet lets by, so that nothing under the comic (the announcement left open on
    // the login scene, with its tester's spot) is reached through a page.
    TouchListener* holder = addTouchListener();
    holder->swallows = true;
    holder->began = [this, sheet](const Touch& touch) {
        return sheet->getBoundingBox().contains(convertToNodeSpace(touch.location));
    };

    touch_ = sheet->addTouchListener();
    touch_->swallows = true;
    touch_->began = [this, sheet](const Touch& touch) {
        return sheet->getBoundingBox().contains(convertToNodeSpace(touch.location));
    };
    touch_->ended = [this](const Touch&) { advance(); };
    playPage();
    return true;
}

void OpeningAnimationLayer::playPage() {
    touch_->enabled = false;
    clip_->setMovieClipDataByName(format("p%d", page_));
    if (!clip_->getData()) return pageEnded();
    clip_->play(MovieClip::kOnce);
}

void OpeningAnimationLayer::pageEnded() {
    touch_->enabled = true;
    if (++page_ <= kPages) scheduleOnce("advance", kAutoAdvanceSeconds, [this] { advance(); });
}

void OpeningAnimationLayer::advance() {
    unschedule("advance");
    if (page_ <= kPages) return playPage();
    stopListening();
    touch_->enabled = false;
    settings().setBool(seenKey(), true);
    finished_();
}
