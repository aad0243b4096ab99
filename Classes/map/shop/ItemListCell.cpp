/*
 * Fills one row of the shop list for whichever line it is handed. The labels, pictures and badges
 * are created once in init(), and setData() then chooses one of three looks: items in stock,
 * locked by level, or offered at a price. A cell can be refilled with a different line, so each
 * look sets the visibility of the arrow, price and count again. The line is changed on the way:
 * draggable and lockedTip are written back into it for whoever handles the row next.
 */
#include "map/shop/ItemListCell.h"

#include "component/BackLabel.h"
#include "component/SpriteGrey.h"
#include "component/TableView2.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "hud/shop/ShopPanel.h"
#include "map/shop/DisplayQuanContrain.h"
#include "map/shop/ItemList.h"
#include "map/shop/ItemObject.h"
#include "map/shop/MoneyDisplay.h"
#include "map/shop/NumDisplay.h"

namespace {
constexpr Point kPictureAt{255, 66};
constexpr Point kNameAt{90, 110};
constexpr Point kDescriptionAt{90, 85};
// Decoration text sits 40 higher than other text, which leaves room for the second plate: their
// price is drawn above their score.
constexpr Point kDecorationNameAt{90, 150};
constexpr Point kDecorationDescriptionAt{90, 125};
constexpr int kLongName = 15;  // bytes; a name this long is drawn smaller
constexpr float kLongNameScale = 0.8f;
constexpr float kScrollOnlyUpToX = 196;  // a touch further right also reaches the map, which carries what is taken

// Heard before the table, which keeps a touch that starts at the left and scrolls with it.
bool keepTouchOnTheList(const Touch& touch) {
    const GameUILayer* hud = GameUILayer::current();
    // The HUD, the panel and the list are each checked, since a touch may arrive while one of them
    // is absent.
    if (hud && hud->shopPanel && hud->shopPanel->itemList) {
        hud->shopPanel->itemList->table->setSwallowTouches2(touch.location.x <= kScrollOnlyUpToX);
    }
    // False leaves the touch unclaimed: this listener only adjusts the table before the table
    // hears the same touch.
    return false;
}

// How many animals of a row the houses on the farm can hold.
int roomFor(const ConfigFileModel& animal) {
    // The animal's areaId names its house in the farm table. A house of capacity 5 that stands
    // three times gives 15; an unknown house gives 0, so the animal counts as having no room.
    const auto* house = ConfigFileManager::getInstance()->getFileModeFileName(TableName::kFarmShop, animal.areaId);
    return house ? house->capacity * MapDataManager::getInstance()->getMapBuildingNumModelID(house->id) : 0;
}

// Land takes its limit from the player's current level, not from its tiers, and falls back on the
// line's own limit if the level has no entry.
int limitOf(const ItemObject& line) {
    if (line.row->id != ModelId::kLand) return line.limit;
    const LevelInfo* level =
        ConfigFileManager::getInstance()->getLevelInfoModel(PlayerDataManager::getInstance()->level);
    return level ? level->maxField : line.limit;
}
}  // namespace

bool ItemListCell::init() {
    background_ = add(SpriteGrey::create());
    background_->setPicture("90033.png");
    background_->setAnchorPoint(anchor::kBottomLeft);
    picture = add(SpriteGrey::create(), kPictureAt);
    picture->addTouchListener()->began = keepTouchOnTheList;
    name_ = add(CommonTools::addLabel3("", 21, kTextFont, colors::kBlack), kNameAt);
    description_ = add(CommonTools::addLabel3("", 13, kTextFont, colors::kBlack), kDescriptionAt);
    count_ = add(NumDisplay::create(), {245, 15});
    dragArrow_ = ui::addPicture(this, "90030.png", {300, 30});
    price_ = add(DisplayQuanContrain::create(), {8, 15});

    stockGroup_ = ui::addNode(this, {150, 30});
    auto* badge = stockGroup_->add(BackLabel::create(), {-12, 30});
    badge->setAll(55, "90014_30.png", 28);
    stock_ = badge->label;
    stockGroup_->add(CommonTools::addLabel3(CommonTools::getText("cunhuo"), 21, kTextFont, colors::kBlack), {-67, 30});
    score_ = stockGroup_->add(MoneyDisplay::create());

    playMark_ = ui::addPicture(this, "ui_hd_2145.png", {305, 120});
    playMark_->setVisible(false);
    newMark_ = ui::addPicture(this, "ui_redstar.png", {320, 106});
    newMark_->setVisible(false);
    return true;
}

void ItemListCell::setData(ItemObject& line) {
    const ConfigFileModel& row = *line.row;
    const bool decoration = ModelId::isDecoration(row.id);
    background_->setPicture(decoration ? "90033_1.png" : "90033.png");
    name_->setPosition(decoration ? kDecorationNameAt : kNameAt);
    description_->setPosition(decoration ? kDecorationDescriptionAt : kDescriptionAt);
    const std::string frame = format("c%d.png", row.id);
    // A row without its own picture gets the fallback, so the cell never keeps the picture of the
    // line it showed before.
    picture->setPicture(hasPicture(frame) ? frame : kFallbackPicture);
    picture->setName(format("shop%d", row.id));
    // Undoes the greying that showLocked() may have left on this cell from an earlier line.
    picture->closeDisabled();
    name_->setString(row.name);
    name_->setScale(Tools::getlen(row.name.c_str()) < kLongName ? 1 : kLongNameScale);
    description_->setString(row.description);

    // Stock is tested before the level, so an item already held is shown as available even when
    // the player's level is below the row's.
    if (const int stock = CommonTools::getItemNum(row.id); stock >= 1) {
        showStock(line, stock);
    } else {
        stockGroup_->setVisible(false);
        if (PlayerDataManager::getInstance()->level < row.level) {
            showLocked(line);
        } else {
            showPrice(line);
        }
    }
    // This runs after the three looks because showPrice() sets draggable to true for a line
    // without a limit; a full house has to have the last word. It applies to animals in stock as
    // well.
    if (row.type == ShopType::kAnimal) {
        line.lockedTip = line.owned >= roomFor(row);
        if (line.lockedTip) line.draggable = false;
    }
}

void ItemListCell::showStock(const ItemObject& line, int stock) {
    stock_->setString(format("%d", stock));
    stockGroup_->setVisible(true);
    dragArrow_->setVisible(true);
    score_->setType(MoneyDisplay::kScore, line.row->score);
    score_->setPositionX(-115);
    count_->setVisible(false);
    price_->setVisible(false);
}

// Replaces the description with the level needed, so it has to run after setData() has written the
// row's own text.
void ItemListCell::showLocked(ItemObject& line) {
    price_->setVisible(false);
    count_->setVisible(false);
    dragArrow_->setVisible(false);
    description_->setString(ui::text("itemListKaiQi", line.row->level));
    picture->openDisabled();
    line.draggable = false;
}

void ItemListCell::showPrice(ItemObject& line) {
    dragArrow_->setVisible(true);
    price_->setVisible(true);
    count_->setVisible(true);
    // The override is kTablePrice, -1, unless the line worked out a price of its own.
    price_->setType(*line.row, line.priceOverride);
    // Only the count is hidden for decorations; the limit below still decides whether one may be
    // taken.
    if (line.row->type == ShopType::kDecoration) count_->setVisible(false);
    const int limit = limitOf(line);
    // Zero means no limit and must be handled before the comparison below, where any owned number
    // would count as full.
    if (limit == 0) {
        count_->setVisible(false);
        line.draggable = true;
        return;
    }
    const int owned = CommonTools::getItemNum(line.tab, line.row->id);
    count_->label->setString(format("%d/%d", owned, limit));
    // More than the limit is held when a tier's limit was lowered: that line is as full as one at its limit.
    if (owned >= limit) line.draggable = false;
}

// The running effect is stopped and its scale and colour are put back first, so a new twinkle
// starts from the plain picture and switching off leaves no trace.
void ItemListCell::setFlash(bool on) {
    picture->stopAllActions();
    picture->setScale(1);
    picture->setColor(colors::kWhite);
    if (on) Tools::nodeTwinkleEffect(picture);
}
