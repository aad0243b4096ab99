// What the player may touch while a step guides.
#include <algorithm>
#include <span>

#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"

#include "data/GameIds.h"

namespace {
namespace Op = GuideOperationCode;

// Stands for the whole step. permits() tests for it before it compares sub-steps, so such a row
// matches at whatever sub-step the script has reached.
constexpr int kAnySubStep = -99;
constexpr int kLastSubStepOfEmptyHouse = 3;
constexpr int kFirstSubStepOfClearing = 7;
// The obstacle models whose clearing the guide's own obstacle may start.
constexpr int kFirstGuidedObstacle = 60001, kLastGuidedObstacle = 60006;

// One allowed touch. The step, the code and, where given, the sub-step must match together; rows
// for the same step add to each other, and a pair without a row is refused while the gates are
// shut.
struct Permit {
    const char* step;
    int code;
    int subStep = kAnySubStep;
};

// A row here has two effects. It lets the touch through in newbieGUideLegalOperation, and it makes
// mayClosePanel hold a panel open when that panel's close button passes the same code. For
// example, kMarket during Market is let through at sub-step 4 but not at 3 or 5, while
// BuyFromFriend passes throughout that step.
constexpr Permit kFarmPermits[] = {
    {GuideStep::HarvestLand, Op::HarvestMenu},
    {GuideStep::CropLand, Op::SowMenu},
    {GuideStep::UseAnimalHome, ModelId::kChickenCoop},
    {GuideStep::BuyAnimal, Op::DragFromShop},
    {GuideStep::FeedAnimal, ModelId::kChickenCoop},
    {GuideStep::FeedAnimal, Op::FeedAnimal},
    {GuideStep::QuickAnimal, ModelId::kChickenCoop},
    {GuideStep::QuickAnimal, Op::SpeedUp},
    {GuideStep::HarvestAnimal, ModelId::kChickenCoop},
    {GuideStep::HarvestAnimal, Op::CollectAnimal},
    {GuideStep::BuyBreadHouse, Op::DragFromShop},
    {GuideStep::BuyBreadHouse, Op::SpeedUp},
    {GuideStep::BuyBreadHouse, ModelId::kBakery},
    {GuideStep::BuyBreadHouse, Op::DragRecipe, 6},
    {GuideStep::Visitor, Op::TouchVisitor, 3},
    {GuideStep::Visitor, Op::CloseGuestPanel},
    {GuideStep::Visitor, Op::DragFromShop},
    {GuideStep::Visitor, Op::SowMenu},
    {GuideStep::FeedMill, Op::DragFromShop},
    {GuideStep::FeedMill, ModelId::kFeedMill},
    {GuideStep::FeedMill, Op::DragRecipe, 5},
    {GuideStep::BuyAnimal2, Op::DragFromShop},
    {GuideStep::FeedAnimal2, ModelId::kChickenCoop},
    {GuideStep::FeedAnimal2, Op::FeedAnimal},
    {GuideStep::QuickAnimal2, ModelId::kChickenCoop},
    {GuideStep::QuickAnimal2, Op::SpeedUp},
    {GuideStep::HarvestAnimal2, ModelId::kChickenCoop},
    {GuideStep::HarvestAnimal2, Op::CollectAnimal},
    {GuideStep::OrderForm, Op::TouchShip},
    {GuideStep::OrderForm, ModelId::kOrderBoard},
    {GuideStep::FriendsBuyItem, ModelId::kMarket, 4},
    {GuideStep::FriendsBuyItem, Op::BuyFromFriend},
    {GuideStep::FriendsBuyItem, Op::FriendsPanel},
    {GuideStep::NewerTask, Op::CloseTaskPanel},
    {GuideStep::NewerTask, Op::DragFromShop},
    {GuideStep::Market, ModelId::kMarket, 4},
    {GuideStep::Market, Op::BuyFromFriend},
    {GuideStep::Market, ModelId::kAdvertBoard, 8},
    {GuideStep::Decoration, Op::DragFromShop},
    {GuideStep::Decoration, kGuideDecorationId},
    {GuideStep::SpinWheel, ModelId::kSpinWheel},
    {GuideStep::SpinWheel, Op::CloseSpinWheel},
    {GuideStep::SmallCloud, Op::TouchCloud, 5},
    {GuideStep::Gacha, ModelId::kCapsuleMachine},
    {GuideStep::Gacha, Op::GachaDraw},
    {GuideStep::Gacha, Op::CloseGacha},
    {GuideStep::Balloon, ModelId::kFireBalloon},
};

// These codes are checked by newbieGUideLegalOperationUI alone. During NewerTask the shop button
// (3) works at sub-step 2 only, while the task button (6) works at every sub-step.
constexpr Permit kHudPermits[] = {
    {GuideStep::BuyAnimal, GuideHudCode::Shop},        {GuideStep::BuyBreadHouse, GuideHudCode::Shop, 1},
    {GuideStep::Visitor, GuideHudCode::Shop, 5},       {GuideStep::FeedMill, GuideHudCode::Shop, 1},
    {GuideStep::BuyAnimal2, GuideHudCode::Shop},       {GuideStep::FriendsBuyItem, GuideHudCode::Friends, 2},
    {GuideStep::FriendsBuyItem, GuideHudCode::GoHome}, {GuideStep::NewerTask, GuideHudCode::Shop, 2},
    {GuideStep::NewerTask, GuideHudCode::NewerTask},   {GuideStep::HeadInfo, GuideHudCode::HeadPortrait},
    {GuideStep::Decoration, GuideHudCode::Shop, 1},
};

// Reads the guide's current step and sub-step at the moment of the touch, so a permit lapses as
// soon as the script moves on.
bool permits(std::span<const Permit> table, const NewbieGuideController& guide, int code) {
    return std::ranges::any_of(table, [&](const Permit& permit) {
        return permit.code == code && guide.isStep(permit.step) &&
               (permit.subStep == kAnySubStep || permit.subStep == guide.getNewbieGuideNowSingleStepIndex());
    });
}

// Returns false so that it can end an || chain: the tip appears only when the conditions before it
// have failed. Put earlier in a chain, it would show the tip for allowed touches too.
bool refuse() {
    GameUILayer::showTip("newbieguidelegaloperate");
    return false;
}
}  // namespace

// With the gates open no table is read. The empty house is an exception that the table can't
// express, because it also depends on the hens: a tap on the coop during BuyAnimal passes at
// sub-steps 0 to 3 with no hen, and is refused from sub-step 4 on or once a hen lives there.
bool NewbieGuideController::newbieGUideLegalOperation(int code) {
    if (!isGuiding || permits(kFarmPermits, *this, code)) return true;
    // A tap on the empty house opens the shop again.
    const bool emptyHouse = isStep(GuideStep::BuyAnimal) && code == ModelId::kChickenCoop &&
                            nowSingleStepIndex <= kLastSubStepOfEmptyHouse && stage::henCount() == 0;
    return emptyHouse || refuse();
}

bool NewbieGuideController::newbieGUideLegalOperationUI(int code) {
    return !isGuiding || permits(kHudPermits, *this, code) || refuse();
}

// Clearing needs three things at once: FriendsBuyItem at sub-step 7 or later, one of the guide's
// own obstacles, and a model from 60001 to 60006 inclusive. Model 60007 is refused even on the
// right obstacle.
bool NewbieGuideController::newbieGUideLegalOperationCanShu(int modelId, BuildingBase* obstacle) {
    if (!isGuiding) return true;
    const bool clearing = isStep(GuideStep::FriendsBuyItem) && nowSingleStepIndex >= kFirstSubStepOfClearing;
    // The ids are looked up afresh and compared by object identity. The null test comes first so
    // that a missing obstacle can't equal a null lookup result.
    const bool chosen = obstacle && std::ranges::any_of(kGuideObstacleIds, [obstacle](int onlyId) {
                            return stage::objectWithId(onlyId) == obstacle;
                        });
    const bool guidedModel = modelId >= kFirstGuidedObstacle && modelId <= kLastGuidedObstacle;
    return (clearing && chosen && guidedModel) || refuse();
}

bool NewbieGuideController::mayClosePanel(int code) {
    // The permit is read in reverse: a code that the farm gate lets through marks the panel as
    // needed, so closing is refused. Testing isGuiding first matters, since the farm gate answers
    // true to everything while the gates are open and would then hold every panel shut to closing.
    const bool neededByStep = isGuiding && newbieGUideLegalOperation(code);
    return !neededByStep || refuse();
}
