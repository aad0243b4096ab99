// Help between friends, with a withered tree or a box of the fire balloon.

#include "component/CommonTools.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"
#include "map/menu/BuildingMenu.h"
#include "map/objects/FruitTree.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"
#include "social/achievements/AchievementId.h"

using namespace messages;

namespace {

// These two kinds come from the server and decide what the target number means: a map object's
// unique id for a tree, an index into the balloon's boxes for a box.
constexpr int kTree = 0;
constexpr int kBalloonBox = 1;
// Shifts the experience effect so that it doesn't start at the same point as the coins.
constexpr Point kExperienceBelowCoins{0, -50};

// The fields are declared in the order of the message, because receiveHalpResult fills them by
// position while it reads. A field moved here must be moved there too.
struct Help {
    bool gainedFriendship;
    bool succeeded;
    int kind;
    int target;
    int helperId;
    int actingPlayerId;
    int helperHead;
};

void gainFriendship(const Help& help, Point from) {
    // No point is gained when the helper is this player. Otherwise loveNum rises by 1 even if
    // there is no HUD to show the effect.
    if (!help.gainedFriendship || help.helperId == player().playerId) return;
    if (GameUILayer* hud = LayerManager::hud()) hud->getFriendshipValueEffect(from, 1);
    ++player().loveNum;
}

void helpTree(const Help& help) {
    auto* tree = mapObject<FruitTree>(help.target);
    // A target that is not a fruit tree on the current map ends the help here, without a
    // friendship point.
    if (!tree) return;
    tree->friendHelp(help.helperId, help.helperHead);
    gainFriendship(help, tree->convertToWorldSpace({}));
}

void rewardFilledBox(const FriendFill& fill) {
    CommonTools::sendChengJiuEvent(AchievementId::FriendBalloonHelp, 1);
    CommonTools::sendChengJiuEvent(AchievementId::BalloonPoints, fill.points);
    auto* actions = OperateDataController::getInstance();
    actions->playerMonayChangeTypeUILayer(ItemId::kCoin, fill.coins, visibleSize().center());
    actions->playerMonayChangeTypeUILayer(ItemId::kExperience, fill.exp,
                                          visibleSize().center() + kExperienceBelowCoins);
    // The negative count takes the items used for the filling out of the stock: a count of 3 adds
    // -3.
    Tools::addItem(fill.itemId, -fill.count);
}

void helpBox(const Help& help) {
    // The box is updated before the notification, so its listeners find the helper already
    // entered. The notification goes out even when there is no such box.
    if (BoxInfo* box = balloonBox(help.target)) {
        box->helperId = help.helperId;
        box->headNumber = help.helperHead;
    }
    post(events::kFriendHelpSucc, help.target);
    if (help.actingPlayerId == player().playerId) {
        // Must come before friendFill is reset below, as the fill is passed by reference. Only the
        // player who acted is rewarded.
        rewardFilledBox(player().friendFill);
        gainFriendship(help, visibleSize().center());
    }
    player().friendFill = {};  // done: a box is filled once
    if (!help.gainedFriendship) GameUILayer::showTip("youqingzhishangxian");
}

}  // namespace

void SocketSendReturnController::receiveSeekHelpResult(Buffer& in) {
    const int kind = in.readByte();
    const int target = in.readInt();
    if (in.readByte() != 1) return;

    const bool atHome = OperationValidate::validataNowSceneMe();
    // The kind must match as well as the class, since a box index may equal some tree's unique id.
    // Box 3 is thus not taken for a tree with id 3.
    if (auto* tree = mapObject<FruitTree>(target); tree && kind == kTree) {
        tree->fruitHelp();
        if (atHome) BuildingMenu::getInstance()->showFruitTreeMenu(tree);
    } else if (kind == kBalloonBox) {
        post(events::kSeekHelpSucc, target);
        if (BoxInfo* box = balloonBox(target)) box->helpAsked = 1;
        BuildingLayer* buildings = LayerManager::buildings();
        // Only on another player's farm; at home the request is just marked on the box.
        if (buildings && !atHome) buildings->FireBalloonResourceIsHaveRequest(true);
    }
}

void SocketSendReturnController::receiveHalpResult(Buffer& in) {
    // Braces evaluate their entries from left to right, which keeps the reads in message order.
    const Help help{in.readInt() != 0, in.readInt() != 0, in.readByte(),           in.readInt(),
                    in.readInt(),      in.readInt(),      leadingInt(in.readUTF())};
    if (!help.succeeded) {
        // A failed help drops the pending fill, so that a later success can't pay out its rewards.
        player().friendFill = {};
        GameUILayer::showTip("helpFailure");
    } else if (help.kind == kTree) {
        helpTree(help);
    } else if (help.kind == kBalloonBox) {
        helpBox(help);
    }
}
