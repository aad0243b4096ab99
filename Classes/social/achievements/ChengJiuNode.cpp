/*
 * Shows a short banner for a reached achievement: it swings open, stays a moment, shrinks and
 * removes itself.
 */
#include "social/achievements/ChengJiuNode.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "hud/GameUILayer.h"

namespace {
constexpr Size kBackSize{398, 105};
constexpr int kHudZOrder = 100;
constexpr float kSwingSeconds = 0.5f;
constexpr float kShownSeconds = 2.5f;
constexpr ui::TextStyle kName = ui::style(kTextFont, 34, {139, 122, 104}).outlined(colors::kBlack, 1);
}  // namespace

bool ChengJiuNode::init() {
    back_ = ui::addSlice(this, "ui_hd_2140.png", kBackSize);
    return true;
}

void ChengJiuNode::setAchiveName(const std::string& name) {
    GameUILayer* hud = GameUILayer::current();
    // Without a HUD the banner is neither filled nor attached to anything.
    if (!hud) return;
    ui::addPicture(back_, "ui_hd_2142.png", {199, 52.5});
    ui::addPicture(back_, "ui_hd_2143.png", {119, 82.5});
    ui::addPicture(back_, "ui_hd_2141.png", {229, 72.5});
    ui::addLabel(back_, name, {199, 22.5}, kName);
    hud->add(this, {visibleSize().width / 2, visibleSize().height / 4}, kHudZOrder);

    back_->setScale(0.2f, 0.9f);
    back_->runAction(act::easeBackOut(act::scaleTo(kSwingSeconds, 1)));
    ui::addClip(this, "lvup", {0, -200}, MovieClip::kOnceAndRemove);
    CommonTools::playSoundEffect("level_up_04.mp3");
    // The time runs from the start of the opening swing: 0.5 seconds opening, 2 at full size, then
    // 0.5 closing, about 3 in all.
    after(kShownSeconds, [this] { finishNotice(); });
}

void ChengJiuNode::finishNotice() {
    // Removal is the last step of the sequence, so the node stays until the shrinking has ended.
    back_->runAction(act::sequence(act::easeBackIn(act::scaleTo(kSwingSeconds, 0.1f, 0.9f)),
                                   act::call([this] { removeFromParent(); })));
}
