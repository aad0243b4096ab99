/*
 * Fills the shop's table from the rows of the chosen tab and turns a sideways pull into a
 * purchase. A press on a picture reaches tableCellHighlight, which notes the row; onTouchMoved
 * then waits for enough distance, asks the guide and hands the row to takePickedRow. Both the
 * table's callbacks and the layer's own touches are needed, and they meet in rowPicked and
 * pickedRow. Flashing and new marks are applied whenever cellAt fills a cell.
 */
#include "map/shop/ItemList.h"

#include "component/SpriteGrey.h"
#include "component/TableView2.h"
#include "data/ConfigFileManager.h"
#include "data/LayerManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "hud/shop/ShopPanel.h"
#include "map/layers/BuildingLayer.h"
#include "map/shop/ItemListCell.h"

namespace {
constexpr float kTableWidth = 340;
constexpr float kTableX = 38;
constexpr Size kCellSize{350, 160};
constexpr Size kDecorationCellSize{350, 185};
constexpr float kPictureBand = 62;  // to either side of a picture's middle
constexpr float kTakeDistance = 10;
constexpr int kLastRowInView = 3;  // a line further down is scrolled to
constexpr int kMascotToy = 4;      // a decoration's "isEffect"

struct GuidedRow {
    const char* step;
    int id;
};
// While one of these steps is active only its row may be taken. Steps not listed here restrict
// nothing.
constexpr GuidedRow kGuidedRows[] = {
    {GuideStep::BuyAnimal, ModelId::kChicken},
    {GuideStep::BuyBreadHouse, ModelId::kBakery},
    {GuideStep::Visitor, ModelId::kLand},
    {GuideStep::FeedMill, ModelId::kFeedMill},
    {GuideStep::BuyAnimal2, ModelId::kChicken},
    {GuideStep::NewerTask, ModelId::kLand},
    {GuideStep::Decoration, 50003},
};

bool contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
}  // namespace

bool ItemList::init() {
    const Size size{kTableWidth, visibleSize().height - 20};
    table = add(TableView2::create2(this, size), {kTableX, 0});
    table->setDelegate(this);
    table->setFillOrder(TableView::FillOrder::TopDown);
    setContentSize(size);
    return true;
}

void ItemList::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
    // Lets the touch go on to the table beneath, which scrolls and highlights its cells.
    setSwallowsTouches(false);
    PlayerDataManager::getInstance()->shopListOpen = 1;
}

void ItemList::onExit() {
    setTouchEnabled(false);
    PlayerDataManager::getInstance()->shopListOpen = 0;
    Layer::onExit();
}

void ItemList::setTabIndex(int tab) {
    // Choosing the same tab again neither rebuilds the rows nor moves the list.
    if (tab == tabIndex) return;
    tabIndex = tab;
    decorationTab = tab == ShopTab::Decorations;
    initVector();
    table->reloadData();
}

void ItemList::initVector() { rows = ItemObject::linesOfTab(tabIndex); }

int ItemList::indexOf(int id) const {
    const auto line = std::ranges::find(rows, id, [](const ItemObject& item) { return item.row->id; });
    return line == rows.end() ? -1 : static_cast<int>(line - rows.begin());
}

void ItemList::setYbyId(int id, bool onlyThis) {
    // Both are set before the cell is updated, as cellAt reads them. They stay set even when the
    // id isn't in this tab, so its line flashes once a tab that has it is loaded.
    onlyFlash = onlyThis;
    flashId = id;
    const int index = indexOf(id);
    if (index < 0) return;
    table->updateCellAtIndex(index);
    if (index <= kLastRowInView) return;
    // The offset counts from the bottom of the list: with 10 rows, index 5 has 4 below it, so
    // 160-high cells give -640 and the line comes to rest at the lower edge.
    const int rowsBelow = static_cast<int>(rows.size()) - 1 - index;
    table->setContentOffsetInDuration({0, -cellSizeAt(table, index).height * static_cast<float>(rowsBelow)}, 0.15f);
}

void ItemList::setYbyId1(int id) {
    flashId = id;
    if (const int index = indexOf(id); index >= 0) table->updateCellAtIndex(index);
}

int ItemList::numberOfCells(TableView*) { return static_cast<int>(rows.size()); }

Size ItemList::cellSizeAt(TableView*, int) { return decorationTab ? kDecorationCellSize : kCellSize; }

TableCell* ItemList::cellAt(TableView* view, int index) {
    auto* cell = static_cast<ItemListCell*>(view->dequeueCell());
    if (!cell) cell = ItemListCell::create();
    ItemObject& line = rows[index];
    // Reset each time, since an earlier pass with onlyFlash may have left it false.
    line.draggable = true;
    const int id = line.row->id;
    const bool isNew = contains(PlayerDataManager::getInstance()->newShopIds, id);
    if (isNew && !contains(shownNewIds, id)) shownNewIds.push_back(id);
    cell->setIsNew(isNew);
    cell->setData(line);
    // Cells are reused, so the mark of the row shown before must be cleared; only a fitting
    // decoration sets it again below.
    cell->setIsMascotAction(false);
    if (id != flashId) {
        if (onlyFlash) line.draggable = false;
        cell->setFlash(false);
    } else if (line.draggable) {
        cell->setFlash(true);
    }
    if (ModelId::isDecoration(id)) {
        const auto* toy = ConfigFileManager::getInstance()->getFileModeFileName(TableName::kDecorations, id);
        if (toy && toy->isEffect == kMascotToy) cell->setIsMascotAction(true);
    }
    return cell;
}

void ItemList::tableCellHighlight(TableView*, TableCell* cell) {
    Node* rowPicture = static_cast<ItemListCell*>(cell)->picture;
    // Only the press's x counts: with a picture at 170, it must lie between 108 and 232. Elsewhere
    // the row isn't picked.
    if (std::abs(table->beganPoint.x - rowPicture->getPositionX()) >= kPictureBand) {
        return logLine("shop: the press is not on a picture");
    }
    const ItemObject& line = rows[cell->getIndex()];
    pickedRow = line.row;
    table->rowDraggable = rowPicked = line.draggable;
    table->showLockedTip = line.lockedTip;
    if (rowPicked) rowPicture->setScale(1.2f);
}

// Ends the pick too, so a press that the table gives up can no longer become a purchase.
void ItemList::tableCellUnhighlight(TableView*, TableCell* cell) {
    rowPicked = false;
    static_cast<ItemListCell*>(cell)->picture->setScale(1);
}

// The strip, 200 to 330 across and the full height, in which a pull must begin.
Rect ItemList::geRect() const { return {200, 0, 130, visibleSize().height}; }

bool ItemList::getTouchThis(const Touch& touch) const { return geRect().contains(convertToNodeSpace(touch.location)); }

bool ItemList::onTouchBegan(const Touch& touch) {
    table->bandEnabled = true;
    if (!getTouchThis(touch)) return false;
    beganX = convertToNodeSpace(touch.location).x;
    return true;
}

void ItemList::onTouchMoved(const Touch& touch) {
    const GameUILayer* hud = GameUILayer::current();
    // takePickedRow relies on this test and uses the HUD without checking it again.
    if (!rowPicked || !hud || !hud->getShopIsOpen()) return;
    // A touch that began at 250 takes the row from 260 on. The guide is asked last because its
    // refusal can show a tip.
    if (convertToNodeSpace(touch.location).x >= beganX + kTakeDistance && guideAllows(pickedRow->id))
        takePickedRow(touch);
}

bool ItemList::guideAllows(int id) const {
    auto* guide = NewbieGuideController::getInstance();
    // This refusal is silent; only picking the wrong row during a guided step shows the tip.
    if (!guide->newbieGUideLegalOperation(GuideOperationCode::DragFromShop)) return false;
    const bool refused = guide->isGuiding && std::ranges::any_of(kGuidedRows, [&](const GuidedRow& guided) {
                             return guide->isStep(guided.step) && guided.id != id;
                         });
    if (refused) GameUILayer::showTip("newbieguidelegaloperate");
    return !refused;
}

void ItemList::takePickedRow(const Touch& touch) {
    GameUILayer* hud = GameUILayer::current();
    if (pickedRow->type == ShopType::kAnimal) {
        hud->createAnimal(pickedRow->id);
    } else if (auto* farm = LayerManager::buildings()) {
        // A building gets the touch along with its row, while an animal is created by id alone.
        farm->addNewBuilding(touch, *pickedRow);
    }
    hud->shopBuyItemClose();
    // Keeps further moves of the same touch from taking the row a second time.
    rowPicked = false;
}
