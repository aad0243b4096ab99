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
constexpr int kTipsZ = 99999;
constexpr float kMargin = 15;
}  // namespace

ItemTips* ItemTips::getInstance() {
    Ref<ItemTips>& instance = engine::immortal<Ref<ItemTips>>();
    if (!instance) instance = make<ItemTips>();
    return instance;
}

std::string ItemTips::getTimeStr(int minutes) {
    std::string text;
    if (minutes >= 60) text += format("%d%s", minutes / 60, ui::text("hour"));
    if (minutes % 60 != 0) text += format("%d%s", minutes % 60, ui::text("minute"));
    return text;
}

void ItemTips::showTips(ItemBase* icon) {
    close();
    const auto* tables = ConfigFileManager::getInstance();
    const auto* row = tables->getFileModeFileName(TableName::kItems, icon->getItemModelID());
    if (!row) {
        row = tables->getFileMode(icon->getItemModelID());
        icon->setTipsStyle(TipsStyle::Decoration);
    }
    if (!row) return;

    const TipsStyle style = icon->getTipsStyle();
    setContentSize(style == TipsStyle::Recipe ? kRecipeSize : kPlainSize);
    ui::addSlice(this, "ui_hd_2046.png", getContentSize());
    if (style == TipsStyle::Recipe && icon->greyed) {
        ui::addLabel(this, ui::text("TipsLvNotEnough", row->level), {},
                     {.size = 28, .color = ui::kBrown, .wrap = kRecipeSize.width - 2 * kMargin});
    } else if (style == TipsStyle::Recipe) {
        addRecipe(*row);
    } else {
        addName(*row);
        addDescription(*row);
        if (style == TipsStyle::Plain) addDuration(row->duration);
        if (style == TipsStyle::Decoration && row->type == ShopType::kDecoration) addScore(row->score);
    }

    shown = true;
    if (auto* hud = GameUILayer::current()) hud->addChild(this, kTipsZ);
    resetTipsPoint(icon);
}

void ItemTips::addRecipe(const ConfigFileModel& row) {
    addName(row);
    ui::addLabel(this, std::to_string(Tools::getItemNumById(row.id)), kRecipeSize.center() - Point(40, 20),
                 ui::bold(22));
    addDuration(row.duration);
    for (int i = 0; 2 * i + 1 < std::ssize(row.ingredients); ++i) {
        const auto* ingredient = Tools::getItem(row.ingredients[2 * i]);
        if (!ingredient) continue;
        add(TipsItemElement::createTipsItemElementTipsStyle(*ingredient, row.ingredients[2 * i + 1]),
            {i % 2 * 155 - 130, 33 - i / 2 * 75});
    }
}

void ItemTips::addName(const ConfigFileModel& row) {
    ui::addLabel(this, row.name, {0, getContentSize().height / 2 - kMargin},
                 {.size = 26, .color = kTextColor, .anchor = anchor::kTop, .maxWidth = 230});
}

void ItemTips::addDuration(int minutes) {
    ui::addLabel(this, getTimeStr(minutes), {0, kMargin - getContentSize().height / 2},
                 {.size = 18, .color = kTextColor, .anchor = anchor::kBottom});
}

void ItemTips::addDescription(const ConfigFileModel& row) {
    ui::addLabel(this, row.description, {},
                 {.size = 22, .color = kDescriptionColor, .wrap = getContentSize().width - 2 * kMargin});
}

void ItemTips::addScore(int score) {
    auto* group = ui::addNode(this);
    ui::addPicture(group, "ui_decorate.png", {19, 0}, 0.8f);
    auto* label = ui::addLabel(group, std::to_string(score), {45, 0},
                               {.size = 20, .color = kTextColor, .font = kBoldFont, .anchor = anchor::kLeft});
    group->setPosition(-(label->getContentSize().width + 45) / 2, -59);
}

void ItemTips::resetTipsPoint(ItemBase* icon) {
    const Size size = getContentSize();
    const Size screen = visibleSize();
    Point at = icon->convertToWorldSpace({}) + Point(0, size.height);
    at.x = std::min(std::max(at.x, size.width / 2), screen.width - size.width / 2);

    const bool below = at.y + size.height / 2 > screen.height;
    if (below) at.y -= 25 + icon->getContentSize().height / 2 + 155;
    // A tall card below an icon in the middle of the screen would hang off its foot.
    const float bottom = at.y - (below ? size.height : 0) - size.height / 2;
    if (bottom < 0) at.y -= bottom;
    setAnchorPoint(below ? anchor::kTopLeft : anchor::kBottomLeft);
    setPosition(at);
}

void ItemTips::close() {
    if (!std::exchange(shown, false)) return;
    removeAllChildren();
    removeFromParent();
}
