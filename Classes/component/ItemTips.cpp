/*
 * Fills one shared card with what the config tables tell of an icon's item. showTips closes the
 * last card, looks the item up, picks a layout by the icon's tips style, adds the card to the HUD
 * and then places it by the icon. The add functions position labels as offsets from the card's
 * centre, and some read the content size, so that is set first. The flag shown goes up once a card
 * is filled, and close does nothing without it.
 */
#include "component/ItemTips.h"

#include "component/ItemBase.h"
#include "component/TipsItemElement.h"
#include "component/Ui.h"
#include "data/ConfigFileManager.h"
#include "data/GameIds.h"
#include "data/Tools.h"
#include "engine/core/Immortal.h"
#include "hud/GameUILayer.h"

namespace {
constexpr Size kRecipeSize{355, 234};
constexpr Size kPlainSize{289, 192};
constexpr Color kTextColor{63, 60, 60};
constexpr Color kDescriptionColor{124, 106, 96};
constexpr ui::TextStyle kText = ui::style(kTextFont, 26, kTextColor);
constexpr int kTipsZ = 99999;
constexpr float kMargin = 15;
}  // namespace

ItemTips* ItemTips::getInstance() {
    Ref<ItemTips>& instance = engine::immortal<Ref<ItemTips>>();
    if (!instance) instance = make<ItemTips>();
    return instance;
}

// 90 gives 1 hour and 30 minutes, 120 the hours alone, 45 the minutes alone, and 0 an empty
// string.
std::string ItemTips::getTimeStr(int minutes) {
    std::string text;
    if (minutes >= 60) text += format("%d%s", minutes / 60, ui::text("hour"));
    if (minutes % 60 != 0) text += format("%d%s", minutes % 60, ui::text("minute"));
    return text;
}

void ItemTips::showTips(ItemBase* icon) {
    // One card at a time, even when a second finger presses another icon.
    close();
    const int itemId = icon->getItemModelID();
    // The card takes the size of the style it was asked in, before a missing row turns it into a decoration's.
    setContentSize(icon->getTipsStyle() == TipsStyle::Recipe ? kRecipeSize : kPlainSize);
    ui::addSlice(this, "ui_hd_2046.png", getContentSize());
    const auto* tables = ConfigFileManager::getInstance();
    const ConfigFileModel* row = tables->getFileModeFileName(TableName::kItems, itemId);
    if (!row) {
        row = tables->getFileModeFileName(TableName::kDecorations, itemId);
        // The row may still be null here. The decoration branch below reads just `first`, so this
        // switch of style also keeps a null row from being read. The new style stays on the icon
        // after the card closes.
        icon->setTipsStyle(TipsStyle::Decoration);
    }
    const ConfigFileModel* first = tables->getFileMode(itemId);
    const TipsStyle style = icon->getTipsStyle();
    if (!first) {
        // Takes off the background added above; shown is still false, so a later close would leave
        // it there.
        removeAllChildren();  // nothing in any table to tell of it
        return;
    }

    if (style == TipsStyle::Recipe && icon->greyed) {
        ui::addLabel(this, ui::text("TipsLvNotEnough", row->level), {}, ui::style(kTextFont, 28, ui::palette(0)));
    } else if (style == TipsStyle::Recipe) {
        addRecipe(*row);
    } else if (style == TipsStyle::Plain) {
        addName(*first);
        if (row->duration != 0) addDuration(row->duration);
        addDescription(*row);
    } else {
        addName(*first);
        addDescription(*first);
        if (first->type == ShopType::kDecoration) addScore(first->score);
    }

    shown = true;
    if (auto* hud = GameUILayer::current()) hud->addChild(this, kTipsZ);
    resetTipsPoint(icon);
}

void ItemTips::addRecipe(const ConfigFileModel& row) {
    addName(row);
    ui::addLabel(this, std::to_string(Tools::getItemNumById(row.id)), kRecipeSize.center() - Point(40, 20),
                 ui::style(kBoldFont, 22, colors::kWhite).outlined(colors::kBlack, 2).aligned(Align::Right));
    addDuration(row.duration);
    // The ingredients are a flat list of id and amount pairs; a last id without an amount is
    // passed over.
    for (int i = 0; 2 * i + 1 < std::ssize(row.ingredients); ++i) {
        const auto* ingredient = Tools::getItem(row.ingredients[2 * i]);
        if (!ingredient) continue;
        // Two columns 155 apart, in rows 75 apart: i = 3 stands at 155 - 130 = 25 and 33 - 75 =
        // -42. An ingredient skipped above leaves its place empty.
        add(TipsItemElement::createTipsItemElementTipsStyle(*ingredient, row.ingredients[2 * i + 1]),
            {i % 2 * 155 - 130, 33 - i / 2 * 75});
    }
}

void ItemTips::addName(const ConfigFileModel& row) {
    ui::addLabel(this, row.name, {0, getContentSize().height / 2 - kMargin}, kText.anchored(anchor::kTop));
}

void ItemTips::addDuration(int minutes) {
    ui::addLabel(this, getTimeStr(minutes), {0, kMargin - getContentSize().height / 2},
                 ui::style(kTextFont, 18, kTextColor).anchored(anchor::kBottom));
}

void ItemTips::addDescription(const ConfigFileModel& row) {
    ui::addLabel(this, row.description, {}, ui::style(kTextFont, 22, kDescriptionColor));
}

void ItemTips::addScore(int score) {
    auto* group = ui::addNode(this);
    ui::addPicture(group, "ui_decorate.png", {19, 0}, 0.8f);
    auto* label = ui::addLabel(group, std::to_string(score), {45, 0},
                               ui::style(kBoldFont, 20, kTextColor).anchored(anchor::kLeft));
    // Centres picture and number as one: with a label 30 wide the group spans 0 to 45 + 30, so it
    // moves left by 75 / 2 = 37.5.
    group->setPosition(-(label->getContentSize().width + 7 + 38) / 2, -59);
}

void ItemTips::resetTipsPoint(ItemBase* icon) {
    const Size size = getContentSize();
    const Size screen = visibleSize();
    Point at = icon->convertToWorldSpace({}) + Point(0, size.height);
    // Keeps x half a card away from both screen edges: a card 289 wide on a screen 960 wide gets
    // 144.5 to 815.5.
    at.x = std::min(std::max(at.x, size.width / 2), screen.width - size.width / 2);

    const bool below = at.y + size.height / 2 > screen.height;
    if (below) at.y -= 25 + icon->getContentSize().height / 2 + 155;
    setAnchorPoint(below ? anchor::kTopLeft : anchor::kBottomLeft);
    setPosition(at);
}

void ItemTips::close() {
    if (!std::exchange(shown, false)) return;
    removeAllChildren();
    removeFromParent();
}
