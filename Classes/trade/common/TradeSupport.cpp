/*
 * Gives the trade panels short ways to the shared player, server and login objects, and builds the
 * small pieces they have in common. Requests and payments are kept apart: bookOnAnswer holds the
 * work until an event arrives, and pay changes the money when that work runs. Event rewards go
 * through withEvent, for the figures shown as well as for the amounts paid.
 */
#include "trade/common/TradeSupport.h"

#include "analytics/Analytics.h"
#include "component/BackLabel.h"
#include "component/ItemBase.h"
#include "component/LeftCellOne.h"
#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "social/events/ActivityData.h"

namespace trade {

PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

SocketSendController& server() { return *SocketSendController::getInstance(); }

bool onOwnFarm() { return OperationValidate::validataNowSceneMe(); }

Point screenCenter() { return visibleSize().center(); }

void bookOnAnswer(std::string_view eventName, std::function<void()> book) {
    Owner* login = OperateDataController::getInstance();
    // Without this, two requests before one answer would run the booked work twice.
    login->stopListening(eventName);
    login->listen(eventName, [login, book = std::move(book)](const Event& event) {
        book();
        // Ends the wait after one run. The name comes from the event because eventName is a view
        // that may be gone by the time the answer arrives.
        login->stopListening(event.name);
    });
}

void pay(int resourceId, int amount, Point onScreen) {
    OperateDataController::getInstance()->playerMonayChangeTypeUILayer(resourceId, amount, onScreen);
}

int withEvent(int activityType, int amount) {
    // The rate counts in tenths: at a rate of 15 an amount of 100 becomes 150. Multiplying first
    // keeps the precision, and the division then drops the fraction, so 7 becomes 10.
    return CommonTools::inActivity(activityType) ? amount * player().activity.rate / 10 : amount;
}

void countForEvent(int activityType) {
    if (CommonTools::inActivity(activityType)) ++player().activity.ownCount;
}

void reportMission(std::string_view mission) {
    TDCCMission::onBegin(mission);
    TDCCMission::onCompleted(mission);
}

void reportMissions(std::string_view feature, std::string_view way) {
    reportMission(format("%s:total", feature));
    reportMission(format("%s:%s", feature, way));
}

Sprite* addMirrored(Node* parent, std::string_view pictureName, Point at) {
    Sprite* sprite = ui::addPicture(parent, pictureName, at);
    sprite->setFlippedX(true);
    return sprite;
}

ItemBase* addIcon(Node* parent, int itemId, Point at, TipsStyle style, bool swallows) {
    auto* icon = parent->add(ItemBase::create(itemId), at);
    icon->openDisabledTips();
    icon->setTipsStyle(style);
    icon->registerTouchEvent(swallows);
    return icon;
}

LeftCellOne* addRewardChip(Node* parent, std::string_view icon, int width, Point at) {
    auto* chip = parent->add(LeftCellOne::create(), at);
    chip->setAll(icon, width, "ui_hd_2074.png");
    chip->valueLabel->setTextColor(kFigure);
    return chip;
}

void setChipAmount(LeftCellOne* chip, int amount, int activityType) {
    // Type 0 stands for no event, and the amount then stays as given. The colour below is set
    // either way, so a chip can be reused after an event ends.
    const bool raised = activityType != 0 && CommonTools::inActivity(activityType);
    chip->valueLabel->setString(std::to_string(raised ? withEvent(activityType, amount) : amount));
    chip->valueLabel->setTextColor(raised ? kEventPurple : kFigure);
}

// Reaches the direct children that are labels, and leaves pictures as they are. Labels added to
// the price later are not changed, so call it when the price is complete.
void inkOnPaper(Node* price) {
    for (Node* child : price->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (!label) continue;
        label->setTextColor(kFigure);
        label->enableOutline(kFigure, 0);
    }
}

Label* addBadge(Node* parent, std::string_view words, Point at, float width, std::string_view backName, float size) {
    auto* badge = parent->add(BackLabel::create(), at);
    badge->setAll(width, backName, size);
    badge->label->setString(words);
    // Hands back the label rather than the badge, so that the caller can change the number later.
    return badge->label;
}

}  // namespace trade
