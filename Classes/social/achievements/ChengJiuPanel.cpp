/*
 * Shows the player's achievements as a list under two totals, the claimed stages and the farm
 * score. The order of rows is fixed when the panel is made; claims made in the cells come back as
 * an event that refreshes only the totals.
 */
#include "social/achievements/ChengJiuPanel.h"

#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"
#include "social/achievements/ChengJiuCell.h"
#include "social/achievements/Command.h"

namespace {
constexpr Size kPanelSize{860, 570};
constexpr Rect kList{-404, -262, 810, 449};
}  // namespace

bool ChengJiuPanel::init() {
    for (const ChengJiuData& record : PlayerDataManager::getInstance()->chengJiuList) {
        // Claimable records go to the front, which reverses their order among themselves: with 3
        // and 5 claimable, the records 1, 3, 5 become 5, 3, 1. Records without a table row are
        // left out.
        if (record.base) ids_.insert(record.isOver() ? ids_.begin() : ids_.end(), record.chengJiuId);
    }
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("chengjiubang");
    taskCount_ = add(CommonTools::addLabel4("renwugeshu", 26, 0), {-400, 205});
    taskCount_->setAnchorPoint(anchor::kLeft);
    taskCount_->setAlignment(Align::Left);
    farmScore_ = add(CommonTools::addLabel4("nongfen", 26, 0), {400, 205});
    farmScore_->setAnchorPoint(anchor::kRight);
    farmScore_->setAlignment(Align::Right);
    // Without achievements the texts stay unformatted and nothing is listed.
    if (PlayerDataManager::getInstance()->chengJiuList.empty()) return true;
    social::addList(this, this, kList);
    resetNum();
    closeCallback = [] {};
    listen(events::kResetChengJiuNum, [this] { resetNum2(); });
    return true;
}

void ChengJiuPanel::onExit() {
    // Claims may have changed what is still claimable, so the HUD is told again on leaving.
    PlayerDataManager::getInstance()->command.checkHaveOver();
    Panel::onExit();
}

TableCell* ChengJiuPanel::cellAt(TableView* table, int index) {
    auto* cell = social::reuseCell<ChengJiuCell>(table);
    cell->setData(ids_[index]);
    return cell;
}

void ChengJiuPanel::resetNum() {
    const auto* player = PlayerDataManager::getInstance();
    int claimedStages = 0;
    for (int id : ids_) {
        // The count names the current stage, so one less is claimed: 1 adds nothing, 4 adds three.
        if (const ChengJiuData* record = player->command.getChengJiuData(id)) claimedStages += record->count - 1;
    }
    taskCount_->setString(ui::text("renwugeshu", claimedStages, player->chengJiuRows.size()));
    const LevelInfo* level = ConfigFileManager::getInstance()->getLevelInfoModel(player->level);
    // The score is the level's total experience plus what was gained since; a level without a row
    // adds 0.
    farmScore_->setString(ui::text("nongfen", (level ? level->totalExp : 0) + player->nowExp));
}
