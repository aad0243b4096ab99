/*
 * Shows the advert list held by PlayerDataManager as a two-column table, and asks the server for
 * it when the held one can't be reused. Opening either builds the table at once or sends a request
 * whose answer arrives in updateFun. Cells report the outcome of a purchase by event, and the
 * panel then reloads or closes. The time of the last request is kept outside the panel, so it
 * survives closing and reopening.
 */
#include "social/adverts/AdvertPanel.h"

#include <optional>
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/tasks/NewerTaskController.h"
#include "net/SocketSendController.h"
#include "social/adverts/AdvertPanelCell.h"

namespace {
constexpr Size kPanelSize{863, 572};
constexpr Size kTableSize{830, 496};
constexpr Point kTableAt{-405, -277};
constexpr Size kRowSize{820, 237};
constexpr int kColumns = 2;
constexpr float kColumnStep = 415;
constexpr int kListLifeSeconds = 180;

std::optional<int> lastRequestTime;

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

// A finished offer, no earlier request, or an empty list without an offer each forces a new fetch.
// The age limit is inclusive: a request made at 1000 still serves at 1180, but not at 1181.
bool listIsFresh() {
    return !player().advertOfferOver && (player().advertHasOffer || !player().advertList.empty()) && lastRequestTime &&
           Tools::gettimer() - *lastRequestTime <= kListLifeSeconds;
}
}  // namespace

bool AdvertPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("advertisement");
    listIsFresh() ? initTableView() : requestList();
    auto* guide = NewbieGuideController::getInstance();
    if (guide->isStep(GuideStep::Market)) guide->playOpenAdver();
    listen(events::kAdvertRefresh, [this] { refreshTableView(); });
    listen(events::kAdvertTehuiOver, [this] { tehuiOver(); });
    NewerTaskController::getInstance()->addProgress(NewerTaskController::kAdvertTask);
    return true;
}

void AdvertPanel::requestList() {
    player().advertHasOffer = player().advertOfferOver = false;
    lastRequestTime = Tools::gettimer();
    observe(events::kAdvertUpdate, [this] { updateFun(); });
    SocketSendController::getInstance()->sendRequestAdverts();
}

void AdvertPanel::updateFun() { table_ ? refreshTableView() : initTableView(); }

void AdvertPanel::initTableView() {
    table_ = TableView::create(this, kTableSize);
    table_->setDelegate(this);
    table_->setFillOrder(TableView::FillOrder::TopDown);
    add(table_, kTableAt);
}

void AdvertPanel::refreshTableView() {
    if (table_) table_->reloadData();
}

// The flag makes listIsFresh fail, so the next opening asks for a new list.
void AdvertPanel::tehuiOver() {
    player().advertOfferOver = true;
    closePanel();
}

int AdvertPanel::numberOfCellsInTableView(TableView*) {
    // Rounds up so that an odd entry gets a row: 5 entries give (5 + 1) / 2 = 3 rows, none give 0.
    return (static_cast<int>(player().advertList.size()) + kColumns - 1) / kColumns;
}

Size AdvertPanel::tableCellSizeForIndex(TableView*, int) { return kRowSize; }

TableCell* AdvertPanel::tableCellAtIndex(TableView* table, int row) {
    TableCell* cell = table->dequeueCell();
    if (!cell) cell = TableCell::create();
    // A reused cell still carries the entries of its former row.
    cell->removeAllChildren();
    const auto& list = player().advertList;
    // With 5 entries, row 2 starts at index 4 and stops at 5, leaving the right half empty.
    for (int column = 0, index = row * kColumns; column < kColumns && index < std::ssize(list); ++column, ++index) {
        cell->add(AdvertPanelCell::create(index, list[index], table), {column * kColumnStep, 0});
    }
    return cell;
}

void AdvertPanel::tableCellTouched(TableView*, TableCell* cell) {
    logLine("cell touched at index: %ld", static_cast<long>(cell->getIndex()));
}
