#include "map/shop/ItemListCell.h"

#include "component/BackLabel.h"
#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/MapDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "map/shop/DisplayQuanContrain.h"
#include "map/shop/ItemObject.h"
#include "map/shop/MoneyDisplay.h"
#include "map/shop/NumDisplay.h"

namespace {
constexpr Point kPictureAt{255, 78};
constexpr float kTextX = 16;
constexpr float kTextWidth = 178;

// How many animals of a row the houses on the farm can hold.
int roomFor(const ConfigFileModel& animal) {
    const auto* house = ConfigFileManager::getInstance()->getFileModeFileName(TableName::kFarmShop, animal.areaId);
    return house ? house->capacity * MapDataManager::getInstance()->getMapBuildingNumModelID(house->id) : 0;
}

int limitOf(const ItemObject& line) {
    if (line.row->id != ModelId::kLand) return line.limit;
    const LevelInfo* level =
        ConfigFileManager::getInstance()->getLevelInfoModel(PlayerDataManager::getInstance()->level);
    return level ? level->maxField : line.limit;
}
}  // namespace

bool ItemListCell::init() {
    background_ = ui::addPicture(this, "90033.png");
    background_->setAnchorPoint(anchor::kBottomLeft);
    picture = add(SpriteGrey::create(), kPictureAt);
    name_ = ui::addLabel(
        this, "", {},
        {.size = 22, .color = ui::kInk, .font = kBoldFont, .anchor = anchor::kLeft, .maxWidth = kTextWidth});
    description_ = ui::addLabel(this, "", {}, {.size = 15, .anchor = anchor::kTopLeft, .wrap = kTextWidth});
    count_ = add(NumDisplay::create(), {245, 22});
    dragArrow_ = ui::addPicture(this, "90030.png", {306, 30});
    price_ = add(DisplayQuanContrain::create(), {8, 18});

    stockGroup_ = ui::addNode(this, {150, 26});
    score_ = stockGroup_->add(MoneyDisplay::create(), {-119, 0});
    ui::addText(stockGroup_, "cunhuo", {-134, 38}, {.size = 21, .anchor = anchor::kLeft});
    auto* badge = stockGroup_->add(BackLabel::create(), {-22, 38});
    badge->setAll(55, "90014_30.png", 24);
    stock_ = badge->label;

    playMark_ = ui::addPicture(this, "ui_hd_2145.png", {305, 146});
    newMark_ = ui::addPicture(this, "ui_redstar.png", {312, 110});
    return true;
}

void ItemListCell::setData(ItemObject& line) {
    const ConfigFileModel& row = *line.row;
    const bool decoration = ModelId::isDecoration(row.id);
    background_->setPicture(decoration ? "90033_1.png" : "90033.png");
    name_->setPosition(kTextX, decoration ? 152 : 126);
    name_->setString(row.name);
    description_->setPosition(kTextX, name_->getPositionY() - 16);
    description_->setString(row.description);
    const std::string frame = format("c%d.png", row.id);
    picture->setPicture(hasPicture(frame) ? frame : kFallbackPicture);
    picture->setName(format("shop%d", row.id));
    picture->closeDisabled();

    for (Node* part : std::initializer_list<Node*>{stockGroup_, price_, count_, dragArrow_}) part->setVisible(false);
    line.draggable = true;
    if (const int stock = CommonTools::getItemNum(row.id); stock > 0) {
        showStock(line, stock);
    } else if (PlayerDataManager::getInstance()->level < row.level) {
        showLocked(line);
    } else {
        showPrice(line);
    }
    line.lockedTip = row.type == ShopType::kAnimal && line.owned >= roomFor(row);
    if (line.lockedTip) line.draggable = false;
}

void ItemListCell::showStock(const ItemObject& line, int stock) {
    stockGroup_->setVisible(true);
    dragArrow_->setVisible(true);
    stock_->setString(std::to_string(stock));
    score_->setType(MoneyDisplay::kScore, line.row->score);
}

void ItemListCell::showLocked(ItemObject& line) {
    description_->setString(ui::text("itemListKaiQi", line.row->level));
    picture->openDisabled();
    line.draggable = false;
}

void ItemListCell::showPrice(ItemObject& line) {
    dragArrow_->setVisible(true);
    price_->setVisible(true);
    price_->setType(*line.row, line.priceOverride);
    const int limit = limitOf(line);
    if (line.row->type == ShopType::kDecoration || limit == 0) return;
    const int owned = CommonTools::getItemNum(line.tab, line.row->id);
    count_->setVisible(true);
    count_->label->setString(format("%d/%d", owned, limit));
    line.draggable = owned < limit;
}

void ItemListCell::setFlash(bool on) {
    picture->stopAllActions();
    picture->setScale(1);
    picture->setColor(colors::kWhite);
    if (on) Tools::nodeTwinkleEffect(picture);
}
