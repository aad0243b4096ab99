/*
 * Plays an instruction movie over a darkened screen and holds the guide until the player taps the
 * continue button. init() prepares the mask, an empty clip and the hidden button; a call to one of
 * the two play methods must follow, as it is this that loads a movie. Once the movie has played
 * through, or turns out to have no frames, the button appears and the movie loops. The button and
 * a removal by other means both lead to the same close event, and continued_ keeps one panel from
 * sending it twice.
 */
#include "hud/guide/NewbieGuidePanel.h"

#include <optional>

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"

namespace {
constexpr Size kPanelSize{830, 515};
constexpr Point kContinueAt{405, -247};
constexpr float kMaskMargin = 25;  // the mask reaches this far beyond each edge of the screen

constexpr const char* kTitleKeys[] = {
    "newbieGuideHarvestLandPanel", "newbieGuideCropLand",      "newbieGuideHarvestTwoLand", "newbieGuideBuy3Animal",
    "newbieGuideFeedAnimal",       "newbieGUideHarvestAnimal", "newbieGuideCreaetMianbbao"};

// Where each movie stands, from a point 30 above the centre less half the movie's height. A movie without an x of
// its own keeps the x it has.
struct MoviePlace {
    std::optional<float> x;
    float y;
};
// Entry n - 1 belongs to movie n. An empty x and an x of 0 differ: movie 1 keeps its x, movie 5 is
// moved to 0. With a height of 200 the base is 30 - 100 = -70, so movie 1 stands at y 52 - 70 =
// -18.
constexpr MoviePlace kNumberedMovieAt[] = {{{}, 52}, {0, 17},  {-10, 85}, {-30, 100}, {0, -5},
                                           {-10, 0}, {{}, 50}, {-20, 80}, {-20, 105}, {-10, -10}};
constexpr std::pair<std::string_view, MoviePlace> kNamedMovieAt[] = {
    {"newbozhong", {-10, 30}}, {"newshouhuo", {{}, 35}}, {"newguocheng", {-10, 75}}, {"newmaiji", {-40, 95}},
    {"newweiji", {{}, 20}},    {"newshouji", {-10, 25}}, {"newmianbao", {-10, 25}},  {"newzhuangshi", {-10, -20}}};

void placeMovie(MovieClip* clip, const MoviePlace& place, int base) {
    clip->setPosition(place.x.value_or(clip->getPositionX()), place.y + static_cast<float>(base));
}
}  // namespace

bool NewbieGuidePanel::init(int type) {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    closeButton->setVisible(false);
    // With the close button hidden as well, the player is left with the continue button, which
    // appears only after the movie.
    closeOnOutsideTouch = false;
    setPanelTitle(type);

    const Size screen = visibleSize();
    const Size covered{screen.width + 2 * kMaskMargin, screen.height + 2 * kMaskMargin};
    mask_ = Sprite::create("blackrect.png");
    const Size maskSize = mask_->getContentSize();
    // The lower bound of 1 keeps a picture without a size from causing a division by zero.
    mask_->setScale(covered.width / std::max(maskSize.width, 1.f), covered.height / std::max(maskSize.height, 1.f));
    mask_->setAnchorPoint(anchor::kBottomLeft);
    addChild(mask_, 0);
    mask_->setPosition(-(kMaskMargin + covered.width / 2), -(kMaskMargin + covered.height / 2));

    clip_ = add(MovieClip::create());
    continueButton_ = ui::addButton(this, "90130.png", kContinueAt, [this] { continueGuide(); });
    continueButton_->setVisible(false);
    // The event can come from another clip, so the sender is compared with this panel's own.
    listen(events::kMovieClipPlayOver, [this](const Event& event) {
        if (event.object<MovieClip>() == clip_) offerToContinue();
    });
    customEvents().dispatch(events::kCloseBuildingMenuAndProgress);
    return true;
}

void NewbieGuidePanel::setPanelTitle(int type) {
    // Types count from 1, so type 3 reads entry 2. A type outside 1 to 7 gives an empty title.
    setTitle(type >= 1 && type <= std::ssize(kTitleKeys) ? CommonTools::getText(kTitleKeys[type - 1]) : "");
}

// Answers the height that the movie's offset counts from.
int NewbieGuidePanel::playOnce(const std::string& name) {
    clip_->setMovieClipDataByName(name);
    clip_->play(MovieClip::kOnce);
    if (clip_->totalFrames() == 0) offerToContinue();  // a movie that is missing never ends
    return 30 - static_cast<int>(clip_->getClipSize().height) / 2;
}

// A number outside 1 to 10 is still played, but the clip stays where it is. The title given here
// replaces the one that init() chose by type.
void NewbieGuidePanel::playMovieClipType(int number, const std::string& title) {
    const int base = playOnce(std::to_string(number));
    if (number >= 1 && number <= std::ssize(kNumberedMovieAt)) placeMovie(clip_, kNumberedMovieAt[number - 1], base);
    setTitle(title);
}

void NewbieGuidePanel::playMovieClip(const std::string& name) {
    const int base = playOnce(name);
    // A name that the table lacks keeps its x and stands at the base height.
    MoviePlace place{{}, 0};
    for (const auto& [movie, named] : kNamedMovieAt) {
        if (movie == name) place = named;
    }
    placeMovie(clip_, place, base);
}

void NewbieGuidePanel::offerToContinue() {
    continueButton_->setVisible(true);
    Tools::nodeTwinkleEffect(continueButton_);
    clip_->play(MovieClip::kLoop);
}

void NewbieGuidePanel::continueGuide() {
    // Must be set before closePanel(), because onExit() reads it to tell this way out from being
    // swept away.
    continued_ = true;
    mask_->setVisible(false);
    continueButton_->stopAllActions();
    closePanel();
    customEvents().dispatch(events::kNewbieGuideFullClose);
}

// Swept away by another panel, the movie still counts as seen: the guide would wait for it for ever.
void NewbieGuidePanel::onExit() {
    Panel::onExit();
    if (continued_) return;
    // The controller runs this later, when the panel may be gone, so the lambda captures nothing
    // of it.
    NewbieGuideController::getInstance()->after(0, [] { customEvents().dispatch(events::kNewbieGuideFullClose); });
}
