// The reward box: when it turns up, and the ways to open it.

#include "analytics/Analytics.h"
#include "component/CommonTools.h"
#include "component/JiangLiNode.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/layers/BuildingLayer.h"
#include "map/mascot/MascotModel.h"
#include "map/transport/RewardBox.h"
#include "net/SocketSendController.h"
#include "social/dialogs/AlertPanel.h"
#include "social/rewards/BaoXiangPanel.h"

namespace {
constexpr int kBoxesFromLevel = 4;
constexpr int kClaim = 0;
constexpr int kDecline = 1;
constexpr Point kMascotBesideBox{-60, 30};
constexpr int kMascotInFrontBy = 5;
}  // namespace

// Returns a reference into the player's data, so clearing `filled` through it changes the stored
// slot itself. The scene is asked anew on each call.
PlayerRewardBoxData& BuildingLayer::shownRewardSlot() {
    PlayerDataManager* player = PlayerDataManager::getInstance();
    return OperationValidate::validataNowSceneMe() ? player->ownRewardBox : player->visitedRewardBox;
}

void BuildingLayer::addRewardBox() {
    if (!rewardBoxAllowed || rewardBox || PlayerDataManager::getInstance()->level < kBoxesFromLevel) return;
    PlayerRewardBoxData& slot = shownRewardSlot();
    if (!slot.filled || Tools::getSystemTimeDifference(slot.appearTime) > 0) return;
    rewardBox = RewardBox::createRewardBox(slot);
    addChild(rewardBox);
    // The slot is spent and no further box is allowed until removeRewardBox, so the same reward
    // cannot be put down twice.
    slot.filled = false;
    rewardBoxAllowed = false;
    rewardBoxTaken_ = false;
}

void BuildingLayer::removeRewardBox() {
    removeChild(rewardBox);
    rewardBox.reset();
    rewardBoxAllowed = true;
}

// Returns true only when the touch was used up, by opening the box or by putting up the panel for
// a locked one.
bool BuildingLayer::touchRewardBox(const Touch& touch) {
    if (!rewardBox || rewardBoxTaken_ || !rewardBox->touchRewardBox(touch)) return false;
    if (mascot && mascot->getMascotCurrentStateAction() == MascotAction::kOpenRewardBox) return false;
    PlayerRewardBoxData& slot = shownRewardSlot();
    slot.filled = false;
    if (slot.lock < 1) {
        openRewardBox();
        return true;
    }
    BaoXiangPanel* panel = BaoXiangPanel::create();
    // The panel can still be answered after the layer is gone, so its callbacks hold the layer
    // weakly and then do nothing.
    const Weak<BuildingLayer> layer = this;
    panel->confirmCallback = [layer] {
        if (layer) layer->plaeyrRewardBoxHandler();
    };
    panel->cancelCallback = [layer] {
        if (layer) layer->playerRewardCancelHandler();
    };
    panel->openPanel();
    return true;
}

// Needs a box on the layer, as its position is read without a check. If the mascot takes the job,
// it is drawn 5 above the box and the popup is left to mascotModelOpenRewardBoxHandler; otherwise
// the popup comes at once.
void BuildingLayer::openRewardBox() {
    rewardBoxTaken_ = true;
    CommonTools::playSoundEffect("magic_03.mp3");
    if (mascotExecutionStateAction(MascotAction::kOpenRewardBox, rewardBox->getPosition() + kMascotBesideBox)) {
        mascot->setZOrder(rewardBox->getZOrder() + kMascotInFrontBy);
    } else {
        showRewardPopup(shownRewardSlot());
    }
}

void BuildingLayer::showRewardPopup(const PlayerRewardBoxData& slot) {
    JiangLiNode* popup = JiangLiNode::create();
    // The key is copied into the callback, since the slot passed in may be a caller's local that
    // is gone when the reward is collected.
    popup->collectCallback = [key = slot.key] { SocketSendController::getInstance()->sendGetBoxReward(key, kClaim); };
    popup->setId(slot.itemId, slot.count);
    if (rewardBox) rewardBox->rewardBoxDisappear();
}

void BuildingLayer::mascotModelOpenRewardBoxHandler() {
    const PlayerRewardBoxData slot = PlayerDataManager::getInstance()->ownRewardBox;
    SocketSendController::getInstance()->sendGetBoxReward(slot.key, kClaim);
    showRewardPopup(slot);
}

void BuildingLayer::plaeyrRewardBoxHandler() {
    // The box is tested again because it may have been removed while the panel was open. With too
    // few diamonds it is not marked as taken, so it can be touched again.
    if (!rewardBox || rewardBoxTaken_ || !Tools::detecionDiamonds(BaoXiangPanel::kPrice)) return;
    const PlayerRewardBoxData slot = shownRewardSlot();
    openRewardBox();
    if (slot.count == 0) {
        AlertPanel* alert = AlertPanel::create();
        alert->setStr(format("baoxiang : itemid = %d ,item num = %d", slot.itemId, slot.count));
        alert->openPanel();
    }
    PlayerDataManager::getInstance()->moneyChangeType(MoneyType::kDiamonds, -BaoXiangPanel::kPrice);
}

void BuildingLayer::playerRewardCancelHandler() {
    // Tests and marks the box in one step, so a second answer ends here; without a box the flag is
    // left alone.
    if (!rewardBox || std::exchange(rewardBoxTaken_, true)) return;
    CommonTools::playSoundEffect("treasure_box_locked_temp_01.mp3");
    SocketSendController::getInstance()->sendGetBoxReward(shownRewardSlot().key, kDecline);
    rewardBox->rewardBoxDisappear();
    analytics::onPurchase("Reward box unlock", 1, BaoXiangPanel::kPrice);
}
