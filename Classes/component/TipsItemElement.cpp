/*
 * Builds two looks of an item with a number: a recipe line that sets the owned amount against the
 * needed one, and a reward icon with its gain. Both factories store the id and number through
 * `init`, then add the visible children.
 */
#include "component/TipsItemElement.h"

#include "component/HaveNeedLabel.h"
#include "component/ItemBase.h"
#include "data/ConfigFileModel.h"
#include "data/Tools.h"

namespace {
constexpr float kIngredientScale = 7.0f / 11;
constexpr float kRewardSide = 65;
}  // namespace

bool TipsItemElement::init(int id, int amount) {
    itemId = id;
    count = amount;
    return true;
}

TipsItemElement* TipsItemElement::createTipsItemElementTipsStyle(const ConfigFileModel& row, int needed) {
    auto* line = make<TipsItemElement>(row.id, needed);
    line->add(CommonTools::addSprite(format("%d.png", row.id)))->setScale(kIngredientScale);
    const ui::TextStyle style = ui::style(kBoldFont, 22, ui::palette(0)).anchored(anchor::kLeft);
    line->add(HaveNeedLabel::create(Tools::getItemNumById(row.id), needed, style, colors::kRed), {45, 0});
    return line;
}

TipsItemElement* TipsItemElement::createLevelUpStyle(int itemId, int count) {
    auto* element = make<TipsItemElement>(itemId, count);
    std::string picture = ItemBase::pictureNameByRule(itemId);
    // An item without a cached frame is logged and gets the fallback picture, so the row keeps its
    // place.
    if (!spriteFrames().find(picture)) {
        logLine("resource resource:%s", picture);
        picture = kFallbackPicture;
    }
    auto* icon = ui::addPicture(element, picture);
    // An empty picture would divide by zero. The axes scale separately: 130 by 65 becomes a 65
    // square, at 0.5 and 1.
    if (const Size size = icon->getContentSize(); size.width > 0 && size.height > 0) {
        icon->setScale(kRewardSide / size.width, kRewardSide / size.height);
    }
    if (count == 0) {
        ui::addPicture(element, "90100.png", {30, -20});
    } else {
        ui::addLabel(
            element, format("+%d", count), {25, 5 - kRewardSide / 2},
            ui::style(kTextFont, 20, colors::kWhite).outlined(colors::kBlack, 1).anchored(anchor::kBottomLeft));
    }
    return element;
}
