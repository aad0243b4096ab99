/*
 * Covers the screen with a mask and lets a figure speak two lines in a bubble. The layout has to
 * be worked out in order, as the figure's place depends on the covered area and the bubble's on
 * the figure. Afterwards the touch listener drives everything through taps_: the first tap
 * restarts the figure and changes the text, the second removes the layer.
 */
#include "hud/tasks/NewerTaskFullLayer.h"

#include "component/CommonTools.h"
#include "component/MovieClip.h"
#include "component/Ui.h"

namespace {
constexpr float kMaskMargin = 25;  // the mask reaches this far beyond each edge of the screen
constexpr const char* kFigure = "999_1_0";
constexpr float kFigureScale = 2;
constexpr Size kBoxSize{415, 235};  // "90050.png", the speech bubble
constexpr ui::TextStyle kText = ui::style(kTextFont, 20, ui::palette(4)).wrapped(370).aligned(Align::Center);
}  // namespace

bool NewerTaskFullLayer::init() {
    const Size screen = visibleSize();
    // A screen of 960 by 640 gives 1010 by 690. With its corner at -25, -25 the mask then overlaps
    // all four edges equally.
    const Size covered{screen.width + 2 * kMaskMargin, screen.height + 2 * kMaskMargin};

    auto* mask = add(Sprite::create("blackrect.png"), {-kMaskMargin, -kMaskMargin});
    const Size maskSize = mask->getContentSize();
    // The lower bound of 1 avoids a division by zero if the picture has no size.
    mask->setScale(covered.width / std::max(maskSize.width, 1.f), covered.height / std::max(maskSize.height, 1.f));
    mask->setAnchorPoint(anchor::kBottomLeft);

    MovieClip* figure = ui::addClip(this, kFigure, {}, MovieClip::kLoop);
    figure->setScale(kFigureScale);
    const Size frame = figure->getClipSize();
    // Measured from the covered area, not the screen: for 1010 by 690 and a frame 200 high, x is
    // 202 + 40 = 242 and y is 20 + 245 - 200 = 65.
    figure->setPosition(covered.width / 5 + 40, 20 + (covered.height - frame.height) / 2 - 200);

    // The bubble's lower left corner on the figure's upper right one.
    const Point figureCorner = figure->getPosition() + Point{frame.width, frame.height} * (kFigureScale / 2);
    // The picture is placed by its centre, hence the half box: a figure corner at 400, 300 puts it
    // at 607.5, 417.5.
    Sprite* box = ui::addPicture(this, "90050.png", figureCorner + Point{kBoxSize.width, kBoxSize.height} / 2);
    const Size picture = box->getContentSize();
    box->setScale(kBoxSize.width / std::max(picture.width, 1.f), kBoxSize.height / std::max(picture.height, 1.f));
    Label* text = ui::addLabel(this, CommonTools::getText("newertaskfinal1"), box->getPosition(), kText);

    TouchListener* touch = addTouchListener();
    touch->swallows = true;
    // Answering true claims the touch; without it ended would not be called, and the taps would
    // not be counted.
    touch->began = [](const Touch&) { return true; };
    touch->ended = [this, figure, text](const Touch&) {
        if (++taps_ == 1) {
            figure->setMovieClipDataByName(kFigure);
            figure->play(MovieClip::kLoop);
            text->setString(CommonTools::getText("newertaskfinal2"));
        } else if (taps_ == 2) {
            removeFromParent();
        }
    };
    return true;
}
