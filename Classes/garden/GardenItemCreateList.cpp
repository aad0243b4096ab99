/*
 * Turns what the player does on the queue strip into orders for one garden tree. The strip shows
 * the tree's queue and open slots, and each action goes on to the operation controller, with the
 * added slot also reported to the server. The tree is held weakly, so the actions test that it
 * still exists before they use it.
 */
#include "garden/GardenItemCreateList.h"

#include "data/Tools.h"
#include "garden/SecretGardenSynthesisTree.h"
#include "map/actions/FarmCodes.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"

namespace {

constexpr int kNoProduct = -99;  // ordered on a full queue: only the tip that it is full follows

}  // namespace

bool GardenItemCreateList::init(SecretGardenSynthesisTree* tree) {
    initGardenCreateList(tree);
    return true;
}

void GardenItemCreateList::initGardenCreateList(SecretGardenSynthesisTree* tree) {
    tree_ = tree;
    showQueue(tree->queue, tree->getBuildingOpenBoxNum(), kMaxSlots);
}

bool GardenItemCreateList::synthetiseItem() {
    // The id has to be read before the dragged item is removed. An id of 0 means that no recipe
    // was dragged in, and nothing is ordered.
    const int itemId = tempItemId();
    removeTempItem();
    return tree_ && itemId != 0 && OperateDataController::getInstance()->operateSecretGardenSynthetise(tree_, itemId);
}

bool GardenItemCreateList::commitToFullQueue() {
    return tree_ && OperateDataController::getInstance()->operateSecretGardenSynthetise(tree_, kNoProduct);
}

void GardenItemCreateList::selectQuickButton(int price) {
    // A failed diamond check ends the action before anything is changed or sent.
    if (!tree_ || !Tools::detecionDiamonds(price)) return;
    const int modelId = tree_->getBuildingModel();
    OperateDataController::getInstance()->operateQuickCreateItem(modelId, SpeedUpKind::kGardenTree);
    OperateDataController::getInstance()->gameQuick(SpeedUpKind::kGardenTree, modelId, price);
}

void GardenItemCreateList::selectAddBoxButton(int price) {
    if (!tree_ || !Tools::detecionDiamonds(price)) return;
    SocketSendController::getInstance()->sendGardenSynthesisAddBox(tree_->getBuildingModel());
    OperateDataController::getInstance()->gardenSynthesisAddBox(tree_->getBuildingModel());
}
