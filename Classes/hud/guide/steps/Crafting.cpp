// The bread house of level 2 and the feed mill of level 3.
#include "data/GameIds.h"
#include "hud/GameUILayer.h"
#include "hud/guide/GuideStage.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "map/menu/PX_Progress.h"
#include "map/objects/SynthetiseBuliding.h"

using namespace stage;

namespace {
constexpr Point kAboveBuilding{-30, 200};

// Sub-steps that the hooks jump to.
namespace bread {
// These numbers must match the cases of newbieGUideBuyBreadHouse(). Sub-step 3, between kBought
// and kBuilt, has no name, as no hook jumps to it.
constexpr int kBuy = 1, kBought = 2, kBuilt = 4, kOpened = 5, kBake = 6, kBaking = 7;
}
namespace mill {
constexpr int kBuy = 1, kBought = 2, kOpened = 4, kMill = 5, kMilling = 6;
}

// A building that the player doesn't have counts as having an empty queue.
bool hasQueue(int modelId) {
    SynthetiseBuliding* building = craftingBuilding(modelId);
    return building && !building->queue.items.empty();
}

bool hasFinished(int modelId) {
    SynthetiseBuliding* building = craftingBuilding(modelId);
    return building && !building->finishedItems.empty();
}

void pointAt(int modelId, const char* textKey) {
    arrowAt(firstOf(modelId), kAboveBuilding);
    figureBeside(firstOf(modelId));
    bubble(textKey);
}

void announceNewBuilding() {
    hideArrow();
    overlay("newbieGuideLvUp2BuySyn", "newbieGuide_SynthesisBuy.mp3");
}

// Without a building the bubble still appears; only the progress popup needs one to read its data
// from.
void showConstruction(SynthetiseBuliding* building) {
    figureBeside(building);
    bubble("newbieGuideMainBaojiTimeOK");
    if (!building) return;
    auto* popup = PX_Progress::getInstance();
    popup->showProgress(popup->convertBuildingData(building));
}
}  // namespace

// Never stored as finished: it lasts until the bread has raised the player to level 3.
void NewbieGuideController::newbieGUideBuyBreadHouse() {
    SynthetiseBuliding* house = craftingBuilding(ModelId::kBakery);
    // The stored progress only tells that buying had begun, so after a restart the sub-step is
    // worked out from the state of the house itself. With progress 0 the step simply starts with
    // its announcement.
    if (resuming() && progress() != 0) {
        switch (lifeOf(ModelId::kBakery)) {
            case Life::UnderConstruction: return resumeAfterPan(bread::kBought, house);
            case Life::GiftBox: return resumeAfterPan(bread::kBuilt - 1, house);
            case Life::InUse:
                // This break leaves the inner switch only; the one below still runs, with the
                // sub-step unchanged.
                if (hasFinished(ModelId::kBakery)) break;  // the sub-step stays, and the camera too
                return resumeAfterPan(hasQueue(ModelId::kBakery) ? bread::kBaking : bread::kBuilt, house);
            // No house in one of these states means that it has yet to be bought, so the shop
            // opens again.
            default: nowSingleStepIndex = bread::kBuy;
        }
    }
    switch (nowSingleStepIndex) {
        case 0: return announceNewBuilding();
        case bread::kBuy:
            // Any value but 0 makes the next start take the branch for resuming above.
            setProgress(1);
            openShop(ShopTab::Buildings, ModelId::kBakery);
            figureTo({5, 27});
            return bubble("newbieGuideBuyMianBaojiTips");
        case bread::kBought: return cameraOn(house);
        case 3: return showConstruction(house);
        case bread::kBuilt: return pointAt(ModelId::kBakery, "newbieGuideSynthetiseBulidingEstablishOver");
        case bread::kOpened:
            // The movie is shown only once the house is really in use; otherwise the sub-step
            // waits without a sign.
            if (lifeOf(ModelId::kBakery) == Life::InUse) openPlayFlashPanel(6);
            return;
        case bread::kBake: return pointAt(ModelId::kBakery, "newbieGuideDianJIMianBaoFang");
        default: return;  // the bread bakes: a collected loaf brings the recipe back
    }
}

// Like the other hooks of this step, it does nothing while another step is current. The later ones
// also ask for the player's own farm, since they concern the house standing there.
void NewbieGuideController::playBuyBreadHouse() {
    if (isStep(GuideStep::BuyBreadHouse)) goToSubStep(bread::kBought);
}

void NewbieGuideController::playSynthetiseBulidingEstablishOver() {
    if (isStep(GuideStep::BuyBreadHouse) && onOwnFarm()) goToSubStep(bread::kBuilt);
}

void NewbieGuideController::playStartUserBreadHouse() {
    if (isStep(GuideStep::BuyBreadHouse) && onOwnFarm()) goToSubStep(bread::kOpened);
}

// True only in sub-step 6, while the arrow asks for a tap on the bakery. BreadHouseAddItem() ends
// that by moving on to 7.
bool NewbieGuideController::newbieGUideIsSynTink() const {
    return isStep(GuideStep::BuyBreadHouse) && nowSingleStepIndex == bread::kBake;
}

// Sets the number without running the step, so nothing new is shown. It doesn't look at the
// current step either: the caller has to know that this is the bread step.
void NewbieGuideController::BreadHouseAddItem() { nowSingleStepIndex = bread::kBaking; }

void NewbieGuideController::playTouchSynthetiseBuilding() {
    // The bread house and the feed mill share this hint about dragging a recipe.
    if ((isStep(GuideStep::BuyBreadHouse) || isStep(GuideStep::FeedMill)) && onOwnFarm()) {
        bubble("newbieGuideTuoMianbao");
    }
}

void NewbieGuideController::playStartKaoMianBao() {
    if (!isStep(GuideStep::BuyBreadHouse) || !onOwnFarm()) return;
    hideArrow();
    bubble("newbieGUideMianbaoJiaSu");
}

void NewbieGuideController::playHarvestSynItem() {
    if (!isStep(GuideStep::BuyBreadHouse)) return;
    // Sub-step kBake puts an arrow on the bakery, so the arrow has to be hidden after the jump.
    // Its bubble and the figure stay.
    goToSubStep(bread::kBake);
    hideArrow();
}

void NewbieGuideController::newbieGUideOpenSiLiaoChang() {
    SynthetiseBuliding* building = craftingBuilding(ModelId::kFeedMill);
    // Resumes like the bread house, from the state of the building. A mill in use passes 6 with a
    // filled queue and 4 - 1 = 3 with an empty one.
    if (resuming() && progress() != 0) {
        switch (lifeOf(ModelId::kFeedMill)) {
            case Life::GiftBox: return resumeAfterPan(mill::kBought, building);
            case Life::InUse:
                if (hasFinished(ModelId::kFeedMill)) break;  // the sub-step stays, and the camera too
                return resumeAfterPan(hasQueue(ModelId::kFeedMill) ? mill::kMilling : mill::kOpened - 1, building);
            default: nowSingleStepIndex = mill::kBuy;
        }
    }
    switch (nowSingleStepIndex) {
        case 0: return announceNewBuilding();
        case mill::kBuy:
            setProgress(1);
            openShop(ShopTab::Buildings, ModelId::kFeedMill);
            figureTo(kFigureHome);
            return bubble("newbieGuideBuySiLiaoChangTips");
        // The arrow on the interface belongs to the shopping and has to go before the camera turns
        // to the mill.
        case mill::kBought: hud()->newbieGuideUIArrowInvisible(); return cameraOn(building);
        case 3: return pointAt(ModelId::kFeedMill, "newbieGuideSiLiaoChangEstablishOver");
        case mill::kOpened:
            if (lifeOf(ModelId::kFeedMill) != Life::InUse) return;
            // The number is raised before falling through, so that newbieGUideIsSiLiaoChangTink()
            // already answers true while the arrow stands on the mill.
            nowSingleStepIndex = mill::kMill;
            [[fallthrough]];
        case mill::kMill:
            pointAt(ModelId::kFeedMill, "newbieGuideDianJISiLiaoChang");
            return setProgress(2);  // the next detection, when the feed is collected, moves on
        default: return;            // the feed is milled: collecting it brings the recipe back
    }
}

// True only while the guide waits for the purchase itself; playBuySiLiaoChang() ends this by
// jumping to kBought.
bool NewbieGuideController::newbieGuideBuySiLiaoChang() const {
    return isStep(GuideStep::FeedMill) && nowSingleStepIndex == mill::kBuy;
}

void NewbieGuideController::playBuySiLiaoChang() {
    if (!isStep(GuideStep::FeedMill)) return;
    GameUILayer::stopTwinkle(hud()->shopButton);
    goToSubStep(mill::kBought);
}

// If the mill is not yet in use, sub-step kOpened returns at once and the guide stays there.
void NewbieGuideController::playStartUserSiLiaoChang() {
    if (isStep(GuideStep::FeedMill) && onOwnFarm()) goToSubStep(mill::kOpened);
}

bool NewbieGuideController::newbieGUideIsSiLiaoChangTink() const {
    return isStep(GuideStep::FeedMill) && nowSingleStepIndex == mill::kMill;
}

// Works like BreadHouseAddItem(): the number changes, nothing is run, and the caller answers for
// the step being the right one.
void NewbieGuideController::SiLiaoChangAddItem() { nowSingleStepIndex = mill::kMilling; }

void NewbieGuideController::playStartJiLiang() {
    if (!isStep(GuideStep::FeedMill) || !onOwnFarm()) return;
    hideArrow();
    bubble("newbieGUideSiLiaoChangJiaSu");
}

// As with the bread, the jump sets the arrow again and hiding it must come second. Going through
// kMill also stores progress 2 once more.
void NewbieGuideController::playHarvestSiLiaoChangItem() {
    if (!isStep(GuideStep::FeedMill)) return;
    goToSubStep(mill::kMill);
    hideArrow();
}
