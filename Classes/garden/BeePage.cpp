/*
 * Builds up to two album entries, each as a card and a block with flowers, cups and a weight
 * record. The album's BeeInfo decides what appears: a bee not yet caught gets a blank card, grey
 * flowers and question marks, and no cup pictures. A won cup whose reward is still open gets a
 * clip and a touch listener, and a tap on it leads to claimCup.
 */
#include "garden/BeePage.h"

#include "component/MovieClip.h"
#include "component/Ui.h"
#include "data/GameIds.h"
#include "data/LayerManager.h"
#include "garden/GardenDataManager.h"
#include "garden/SecretGardenMapLayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"

namespace {

constexpr ui::TextStyle kSmallType = ui::style(kTextFont, 18, colors::kBlack);
constexpr ui::TextStyle kNameType = ui::style(kTextFont, 25, colors::kBlack);

struct Place {
    Point card;
    Point info;
};
// The number of places also limits how many bees init puts on a page.
constexpr Place kPlaces[] = {{{-382, 132}, {-248, 189}}, {{-193, -132}, {-420, -75}}};

struct Cup {
    const char* picture;
    const char* clip;
    int diamonds;
};
// Indexed by BeeInfo::Cup, so the rows must stay in the order bronze, silver, gold.
constexpr Cup kCups[] = {
    {"ui_ikona_beec.png", "mc_beec", 1}, {"ui_ikona_bees.png", "mc_bees", 2}, {"ui_ikona_beeg.png", "mc_beeg", 3}};

// Does not check again whether the reward is open; addCup gives the listener only to cups that may
// be claimed.
void claimCup(Node* picture, int beeId, int cup) {
    picture->stopAllActions();
    picture->removeAllChildren();
    GardenDataManager::getInstance()->setBeeCupInfo(beeId, cup);
    OperateDataController::getInstance()->playerIncreaseResource(ItemId::kDiamond, kCups[cup].diamonds,
                                                                 picture->getWorldPosition(), 0, true, true);
    SocketSendController::getInstance()->beeCup(beeId, cup);
    if (SecretGardenMapLayer* garden = LayerManager::getInstance()->secretGardenMapLayer) garden->starMcDisplay();
    // The picture stays on the page as a won cup, so without this another tap would grant the
    // diamonds again.
    picture->removeTouchListeners();
}

}  // namespace

bool BeePage::init(int firstEntry) {
    const auto& album = GardenDataManager::getInstance()->beeList;
    // An album that ends early leaves the second place empty, and a firstEntry past its end gives
    // an empty page.
    for (int i = 0; i < std::ssize(kPlaces) && firstEntry + i < std::ssize(album); ++i) {
        addBee(album[firstEntry + i], kPlaces[i].card);
        addBeeInfo(album[firstEntry + i], kPlaces[i].info);
    }
    return true;
}

void BeePage::addBee(const BeeInfo& bee, Point at) {
    if (!bee.isGet) {
        ui::addLabel(ui::addPicture(this, "ui_ikona_cardg.png", at), "??????", {82, 24}, kSmallType);
        return;
    }
    Sprite* card = ui::addPicture(this, "ui_ikona_card.png", at, 0.6f);
    ui::addPicture(card, format("%d.png", bee.id), {133, 200});
    ui::addLabel(card, GardenDataManager::getInstance()->getGardenLandBee(bee.id).name, {134, 35}, kNameType);
}

void BeePage::addBeeInfo(const BeeInfo& bee, Point at) {
    Node* block = ui::addNode(this, at);
    // A bee that one flower attracts has no second slot.
    for (const auto& [flower, x] : {std::pair(bee.fower1, 10), std::pair(bee.fower2, 90)}) {
        if (x == 90 && flower == BeeInfo::kNoFlower) continue;
        Sprite* slot = ui::addPicture(block, bee.isGet ? "ui_ikona_show.png" : "ui_ikona_showg.png", {x, 0});
        ui::addPicture(slot, format(bee.isGet ? "%d.png" : "%d_g.png", flower), {35, 35}, 0.55f);
    }
    for (const int cup : {BeeInfo::Bronze, BeeInfo::Silver, BeeInfo::Gold}) addCup(block, bee, cup);
    const std::string record =
        bee.isGet ? format("%s%s", ui::text("beeRecord"), bee.weightStr) : format("%s???", ui::text("beeRecord"));
    ui::addLabel(block, record, {45, -139}, kSmallType);
}

void BeePage::addCup(Node* block, const BeeInfo& bee, int cup) {
    // The cup's number sets its column: bronze at 0, silver at 45, gold at 90.
    const Point at{45 * cup, -100};
    ui::addPicture(block, "ui_ikona_beeb.png", at);
    // The base picture is already drawn, so a cup not won shows only that. One whose reward was
    // taken gets its picture too, but no clip or listener.
    if (!bee.isGet || !bee.hasWon(cup)) return;
    Sprite* picture = ui::addPicture(block, kCups[cup].picture, at);
    if (!bee.mayClaim(cup)) return;

    ui::addClip(picture, kCups[cup].clip, {0, 44});
    TouchListener* touch = picture->addTouchListener();
    touch->swallows = true;
    touch->began = [picture](const Touch& t) { return picture->isShown() && CommonTools::testRect(t, picture); };
    // The bee's id is captured by value because the BeeInfo reference is not kept beyond this
    // call. The release is tested again, so sliding off the cup cancels the claim.
    touch->ended = [picture, beeId = bee.id, cup](const Touch& t) {
        if (CommonTools::testRect(t, picture)) claimCup(picture, beeId, cup);
    };
}
