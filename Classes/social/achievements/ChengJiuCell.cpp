/*
 * Draws one achievement row and carries out the claim of its reward. The parts are built once by
 * initUI, and setData then fills them for whichever achievement the row is showing. A tap on the
 * claim button credits the reward, moves the record to its next stage, redraws the row and sends
 * an event that other views listen to.
 */
#include "social/achievements/ChengJiuCell.h"

#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/achievements/Command.h"

namespace {
constexpr Size kBackSize{804, 146};
constexpr Size kClaimSize{160, 45};
constexpr float kChipHeight = 35;
// A star lights as its stage is claimed: the first, second and third have their own pictures.
constexpr const char* kUnlitStar = "ui_hd_2040_0.png";
constexpr const char* kLitStars[] = {"ui_hd_2040_1.png", "ui_hd_2040_2.png", "ui_hd_2040_3.png"};
constexpr float kProgressWidth = 175;
constexpr ui::TextStyle kClaimCaption = ui::style(kTextFont, 28, colors::kWhite);
constexpr ui::TextStyle kName =
    ui::style(kTextFont, 18, colors::kWhite).outlined(colors::kBlack, 1).aligned(Align::Left);
constexpr ui::TextStyle kDescription =
    ui::style(kTextFont, 26, colors::kBlack).outlined(colors::kBlack, 1).anchored(anchor::kLeft).aligned(Align::Left);
constexpr ui::TextStyle kProgress = ui::style(kBoldFont, 30, ui::palette(5)).outlined(colors::kBlack, 1);
constexpr ui::TextStyle kChipAmount =
    ui::style(kBoldFont, 26, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kLeft).aligned(Align::Left);

ChengJiuCellOne* addChip(Node* parent, std::string_view icon, float width, Point at) {
    // The chip hangs inside its background slice, so {20, 18} is measured within that slice.
    auto* chip =
        ui::addSlice(parent, "ui_hd_2022.png", {width, kChipHeight}, at)->add(ChengJiuCellOne::create(), {20, 18});
    chip->setAll(icon);
    return chip;
}
}  // namespace

void ChengJiuCellOne::setAll(std::string_view pictureName) {
    ui::addPicture(this, pictureName);
    // The amount starts empty and is filled by ChengJiuCell::setData.
    label = ui::addLabel(this, "", {30, 0}, kChipAmount);
}

void ChengJiuCell::initUI() {
    ui::addPicture(ui::addSlice(this, "ui_hd_2046.png", kBackSize, kBackSize.center()), "ui_hd_2045.png", {78, 73});
    Node* content = ui::addNode(this, kBackSize.center());

    claim_ = ui::addSlice(content, "ui_hd_2026_2.png", kClaimSize, {-63, -47});
    claim_->setName("chengjiudacheng");
    ui::addText(claim_, "chengjiudacheng", {75, 26}, kClaimCaption);
    // The button does not swallow its touch, which leaves it available to the list around it.
    ui::onTap(claim_, [this] { onClick(); }, {.scale = 1.1f, .swallows = false});

    medal_ = ui::addPicture(content, "ui_achievement_gold.png", {-325, 0});
    // The stars stand 50 apart, at x 255, 305 and 355.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i] = ui::addPicture(content, kUnlitStar, {255 + 50 * i, 27});
    ui::addPicture(content, "ui_hd_2044.png", {-220, 47});
    name_ = ui::addLabel(content, "", {-220, 53}, kName);
    description_ = ui::addLabel(content, "", {-208, 10}, kDescription);
    exp_ = addChip(content, "ui_hd_2025_0.png", 139, {190, -43});
    diamonds_ = addChip(content, "2019_1.png", 88, {330, -43});
    addProgress(content);
}

void ChengJiuCell::addProgress(Node* content) {
    progress_ = ui::addNode(content, {-59, -43});
    ui::addSlice(progress_, "ui_hd_2042.png", {300, 30});
    bar_ = progress_->add(ProgressTimer::create("ui_hd_2043.png"), {-2, 1});
    progressLabel_ = ui::addLabel(progress_, "", {}, kProgress);
}

// Looks the record up anew on each use, because a pointer into the player's list is valid only
// until that list is refilled. A record without a table row counts as missing, so callers may use
// base freely.
ChengJiuData* ChengJiuCell::record() const {
    ChengJiuData* found = PlayerDataManager::getInstance()->command.getChengJiuData(achievementId_);
    return found && found->base ? found : nullptr;
}

// Button and progress bar exclude each other, and once all stages are claimed neither is shown.
void ChengJiuCell::setStat(State state) {
    claim_->setVisible(state == State::Claimable);
    progress_->setVisible(state == State::InProgress);
    medal_->setPicture(state == State::InProgress ? "ui_achievement_silver.png" : "ui_achievement_gold.png");
}

// Overwrites whatever the cell showed before, since cells are reused. An id without a usable
// record hides the whole cell, and a later call with a good id shows it again.
void ChengJiuCell::setData(int achievementId) {
    achievementId_ = achievementId;
    const ChengJiuData* shown = record();
    setVisible(shown != nullptr);
    if (!shown) return;

    const ChengJiuDataBase& row = *shown->base;
    // The finished state is tested first, so a fully claimed achievement never shows the claim
    // button.
    setStat(shown->isAllOver() ? State::AllClaimed : shown->isOver() ? State::Claimable : State::InProgress);
    // A target of 0 or less gives an empty bar and avoids dividing by zero; 30 of 40 gives 75.
    bar_->setPercentage(row.num > 0 ? 100.0f * shown->getNum() / row.num : 0);
    progressLabel_->setString(format("%d/%d", shown->getNum(), row.num));
    // A reused cell may still have the scale of its last text, so it goes back to 1 before the new
    // text is fitted.
    progressLabel_->setScaleX(1);
    CommonTools::setLabelWid(progressLabel_, kProgressWidth);
    name_->setString(row.name);
    description_->setString(shown->isAllOver() ? ui::text("wanchengchengjiu") : row.description);
    for (int stage = 1; stage <= ChengJiuData::kLastStage; ++stage) {
        // The count is the stage now being worked on, so stages below it are claimed: 3 lights two
        // stars, 4 lights all three.
        stars_[stage - 1]->setPicture(shown->count > stage ? kLitStars[stage - 1] : kUnlitStar);
    }
    exp_->label->setString(std::to_string(row.exp));
    diamonds_->label->setString(std::to_string(row.diamond));
}

// Checks the record again at the tap, then applies the claim locally right after sending it,
// without waiting for a reply.
void ChengJiuCell::onClick() {
    ChengJiuData* claimed = record();
    if (!claimed || !claimed->isOver()) return;
    CommonTools::playSoundEffect("level_up_04.mp3");
    SocketSendController::getInstance()->sendClaimAchievement(achievementId_);

    auto* actions = OperateDataController::getInstance();
    // Both rewards are read from base before the stage moves on, because reset points base at the
    // next stage's row. The chips' positions are passed along with the amounts.
    actions->playerIncreaseResource(ItemId::kDiamond, claimed->base->diamond, diamonds_->getWorldPosition(), 0, true,
                                    true);
    actions->playerIncreaseResource(ItemId::kExperience, claimed->base->exp, exp_->getWorldPosition(), 0, true, true);
    // The count must rise before reset, which picks the row by stage.
    ++claimed->count;
    claimed->reset();
    claimed->resetNum();
    setData(achievementId_);
    // The achievement board listens for this and recomputes its totals.
    EventManager::dispatchEvent(events::kResetChengJiuNum);
}
