/*
 * Holds the guide's script as data: which steps a level has, what ends them and which controller
 * method plays them. The controller walks the table to find the next unfinished step, and looks a
 * step up by name to learn which events move it on. The table is constant, so the player's
 * progress lives elsewhere, in the settings store.
 */
#include "hud/guide/GuideStepRow.h"

#include "hud/guide/NewbieGuideController.h"

// Within a level the order of rows is the order of play, since the controller takes the first
// unfinished one. A level without a row, such as 9, has no guide. The scripts are private methods,
// which can be named here because the controller makes this struct a friend.
std::span<const GuideStepRow> GuideStepRow::all() {
    using Guide = NewbieGuideController;
    constexpr unsigned kBoth = Camera | Overlay;
    // finishedAt is compared with stored progress, not with the sub-step. HarvestLand (6) goes on
    // at 5 and is over at 6 or 99; Decoration, with ExactFinish, is over at 3 but not at 2 or 4.
    // The array is static because the returned span only points into it.
    static constexpr GuideStepRow kSteps[] = {
        {1, GuideStep::Start, 1, kBoth | NotZero, &Guide::newbieGuideStart0},
        {1, GuideStep::HelloWorld, 1, NotZero, &Guide::newbieGuideStart},
        {1, GuideStep::HarvestLand, 6, kBoth, &Guide::newbieGuideHarvestLand},
        {1, GuideStep::CropLand, 6, kBoth, &Guide::newbieGuideCropLand},
        {1, GuideStep::CropProcess, 2, kBoth, &Guide::newbieGUideCropProcess},
        {1, GuideStep::UseAnimalHome, 2, kBoth, &Guide::newbieGuideStartUseAnimalHouse},
        {1, GuideStep::BuyAnimal, 2, kBoth, &Guide::newbieGuideBuyAnimal},
        {1, GuideStep::FeedAnimal, 3, kBoth, &Guide::newbieGuideFeedAnimal},
        {1, GuideStep::QuickAnimal, 3, Camera, &Guide::newbieGuideQuickAnimal},
        {1, GuideStep::HarvestAnimal, 1, kBoth, &Guide::newbieGuideHarvestAnimal},
        {2, GuideStep::BuyBreadHouse, 2, kBoth, &Guide::newbieGUideBuyBreadHouse},
        {3, GuideStep::Visitor, 7, kBoth, &Guide::newbieGuideVisitor},
        {3, GuideStep::FeedMill, 2, kBoth, &Guide::newbieGUideOpenSiLiaoChang},
        {3, GuideStep::BuyAnimal2, 6, Overlay, &Guide::newbieGuideBuyAnimal2},
        {3, GuideStep::FeedAnimal2, 6, Camera, &Guide::newbieGuideFeedAnimal2},
        {3, GuideStep::QuickAnimal2, 6, Camera, &Guide::newbieGuideQuickAnimal2},
        {3, GuideStep::HarvestAnimal2, 6, Camera, &Guide::newbieGuideHarvestAnimal2},
        {4, GuideStep::OrderForm, 4, kBoth, &Guide::newbieGuideOrderForm},
        {5, GuideStep::FriendsBuyItem, 3, kBoth, &Guide::newbieGUideFriendsShop},
        {5, GuideStep::SetName, 1, kBoth | NotZero, &Guide::newbieGuideSetName},
        {5, GuideStep::NewerTask, 5, Overlay, &Guide::newbieGUideNewerTask},
        {6, GuideStep::HeadInfo, 1, Overlay, &Guide::newbieGuideSetPlayerInfo},
        {7, GuideStep::Market, 4, kBoth, &Guide::newbieGuideMarket},
        {8, GuideStep::Decoration, 3, kBoth | ExactFinish, &Guide::newbieGuideDecorationBuilding},
        {10, GuideStep::SpinWheel, 1, kBoth | NotZero, &Guide::newbieGuideTurnTurn},
        {14, GuideStep::SmallCloud, 1, kBoth, &Guide::newbieGuideSmallCloud},
        {15, GuideStep::Gacha, 1, kBoth | NotZero, &Guide::newbieGUideNiuDan},
        {17, GuideStep::Balloon, 4, kBoth | OpenGates, &Guide::newbieGuideblloon},
        {24, GuideStep::Mine, 3, kBoth | OpenGates, &Guide::newbieGuideMine},
        {27, GuideStep::SecretGarden, 1, kBoth | OpenGates, &Guide::newbieGuideSecretGarden},
        {27, GuideStep::SecretGarden2, 2, kBoth | OpenGates, &Guide::newbieGuideSecretGarden2},
    };
    return kSteps;
}

// Gives null for a name without a row, including the empty name that the controller has before its
// first step and after endGuiding. A found row stays valid for the whole run.
const GuideStepRow* GuideStepRow::find(const std::string& name) {
    for (const GuideStepRow& step : all()) {
        if (name == step.name) return &step;
    }
    return nullptr;
}
