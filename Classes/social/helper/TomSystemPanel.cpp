/*
 * Lets the player choose an item from a two-column grid and send the helper out for it. Two tabs
 * switch the grid between two id lists of the player data, and a tap in a cell reports the item's
 * id back to the panel, which shows it in the slot. The search button depends on two things: an
 * item has been chosen and the hire still runs. The countdown ends the second condition while the
 * panel is open. Searching sends the chosen id, closes the panel and raises an event.
 */
#include "social/helper/TomSystemPanel.h"

#include "component/BackLabel.h"
#include "component/BaseTableViewNode.h"
#include "component/CountdownLabel.h"
#include "component/GridList.h"
#include "component/ItemBase.h"
#include "component/MyTabNav.h"
#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/GameIds.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"
#include "social/helper/HelperCountdown.h"

namespace {
constexpr Point kGridAt{-260, -190};
constexpr Size kGridSize{292, 323};
constexpr Size kCellSize{140, 110};
constexpr Point kSlotAt{130, 42};

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

/// An item and the player's stock of it.
class TomSystemCell : public BaseTableViewCell {
public:
    static TomSystemCell* create(std::function<void(int)> onChoose) { return make<TomSystemCell>(std::move(onChoose)); }

    bool init(std::function<void(int)> onChoose) {
        onChoose_ = std::move(onChoose);
        return true;
    }

    // Builds the cell once, with a coin as its first item; setData later swaps the item and the
    // stock in place, so the same nodes serve whichever row the cell is given.
    void initUI() override {
        icon_ = add(ItemBase::create(ItemId::kCoin), {45, 55});
        icon_->showsTips = true;
        icon_->setTipsStyle(TipsStyle::Plain);
        icon_->setBaseScale(0.75f);
        icon_->registerTouchEvent(false);
        // The id is read from the icon at the time of the tap, not captured here, because setData
        // may have given the cell another item since.
        add(BaseTableViewNode::create())->setAll(tableView, icon_->getPicture(), icon_->getPicture(), [this] {
            onChoose_(icon_->getItemModelID());
        });
        auto* stock = add(BackLabel::create(), {107, 28});
        stock->setAll(65, "90029.png", 20);
        stock_ = stock->label;
        stock_->setMaxWidth(64);
    }

    void setData(int itemId) {
        icon_->changeItem(itemId);
        icon_->getPicture()->setName(format("find%d", itemId));
        stock_->setString(std::to_string(Tools::getItemNumById(itemId)));
    }

private:
    std::function<void(int)> onChoose_;
    ItemBase* icon_ = nullptr;
    Label* stock_ = nullptr;
};
}  // namespace

bool TomSystemPanel::init() {
    auto* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::SmallCloud)) guide->newbieGuideDetectionStep();
    player().nowCanFindItem();
    offsetX = 55;
    addErrandBox();
    setCloseBtn();
    closeButton->setPosition(190, 151);
    return true;
}

void TomSystemPanel::addGrid() {
    const auto createCell = [this] { return TomSystemCell::create([this](int itemId) { itemSelected(itemId); }); };
    const auto fillCell = [this](BaseTableViewCell* cell, int index) {
        // A negative index marks a place without an item, as when three items fill two columns.
        // The cell is hidden and the list is not read.
        cell->setVisible(index >= 0);
        if (index >= 0) static_cast<TomSystemCell*>(cell)->setData(itemIds()[index]);
    };
    // The count and the cells both ask itemIds() anew each time, so a reload after a tab change
    // needs no new grid.
    grid_ = GridList::create({.viewSize = kGridSize,
                              .cellSize = kCellSize,
                              .columns = 2,
                              .createCell = createCell,
                              .fillCell = fillCell,
                              .itemCount = [this] { return static_cast<int>(itemIds().size()); }});
    add(grid_, kGridAt);
}

void TomSystemPanel::addErrandBox() {
    CommonTools::zheDang(ui::addSlice(this, "ui_hd_1041.png", {200, 337}, {118, -22}));
    ui::addPicture(this, "ui_hd_1075.png", {90, 130});
    CommonTools::zheDang(ui::addSlice(this, "ui_hd_1041.png", {332, 430}, {-120, 0}));
    // The tabs must exist before addGrid runs, because itemIds() reads their current index.
    tabs_ = add(MyTabNav::create(), {-315, 100});
    tabs_->tabStep = 82;
    tabs_->addMyTab1("ui_hd_2084_0.png");
    tabs_->addMyTab1("ui_hd_2084_1.png");
    tabs_->tabChanged = [this] { tabChange(); };
    ui::addClip(this, "tom_mascotfly", {-370, -315});
    ui::addPicture(this, "ui_hd_39.png", kSlotAt);

    searchButton_ = add(Button1::create(), {130, -52});
    searchButton_->setName("quxunzhao");
    searchButton_->setFileName("ui_hd_2081_0.png", "ui_hd_2081_4.png");
    // Off until itemSelected has put an item in the slot; findItem relies on this.
    searchButton_->setEnabled(false);
    searchButton_->clickCallback = [this] { findItem(); };
    ui::addText(searchButton_, "quxunzhao", {}, ui::style(kTextFont, 20, colors::kWhite));

    ui::addText(this, "timetip", {136, -115}, ui::style(kTextFont, 20, ui::kDark));
    countdown_ = add(CountdownLabel::create(ui::style(kTextFont, 20, ui::kDark)), {131, -148});
    countdown_->formatter = [](int left) { return helper::remainText(left); };
    countdown_->onTick = [this](int left) { remainTime(left); };
    // Set before the count starts, so that a tick at 0 has the last word. A hire time of 0 leaves
    // the service off, and 1 second is enough to turn it on.
    serviceRuns_ = player().tomHireTime >= 1;
    // Counts the seconds of the panel's own clock, as the hire's countdown does.
    countdown_->countDown(player().tomHireTime);
    addGrid();
    // Over the content, as a title.
    setTitle2("tomsystempaneltitle");
    titleLabel->setPosition(-110, 188);
    titleLabel->setScale(0.7f);
}

// Runs on each tick and acts only at 0 or below. Clearing the flag as well as the button matters:
// otherwise the next choice of an item would enable the search again.
void TomSystemPanel::remainTime(int secondsLeft) {
    if (secondsLeft > 0) return;
    serviceRuns_ = false;
    searchButton_->setEnabled(false);
}

// Tab index 1 shows the second list, and every other index the first. The result refers to the
// player's own list, not to a copy.
const std::vector<int>& TomSystemPanel::itemIds() const {
    return tabs_->currentIndex == 1 ? player().findItemIds34 : player().findItemIds12;
}

// Only the grid changes; an item already chosen under the other tab stays in the slot and can
// still be searched for.
void TomSystemPanel::tabChange() {
    tabs_->resetAll();
    grid_->reloadData();
}

void TomSystemPanel::itemSelected(int itemId) {
    // The slot's icon is made on the first choice and reused afterwards, so icons do not pile up.
    if (!chosen_) chosen_ = add(ItemBase::create(), kSlotAt);
    chosen_->setItemModelId(itemId);
    chosen_->setBaseScale(0.9f);
    // Choosing is allowed after the hire has run out, but it does not enable the search then.
    searchButton_->setEnabled(serviceRuns_);
}

void TomSystemPanel::findItem() {
    // chosen_ is set by now, since only itemSelected enables the button. Its id is read before the
    // panel closes.
    SocketSendController::getInstance()->sendTomFindItem(chosen_->getItemModelID());
    closePanel();
    customEvents().dispatch(events::kRunTomFindItemMc);
}
