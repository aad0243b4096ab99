#include "social/events/HandInBox.h"

#include "component/AddAndSumButton.h"
#include "component/BackLabel.h"
#include "component/ItemBase.h"
#include "component/ItemTips.h"
#include "component/SpriteGrey.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/events/ActivityData.h"

namespace {
constexpr Point kBoxAt{220, -90};
constexpr Point kIconHomes[] = {{140, 57}, {220, 77}, {300, 57}, {180, 7}, {260, 7}};
constexpr int kListZ = 10;
constexpr float kListedScale = 0.5f;
constexpr float kHeldScale = 1.1f;
}  // namespace

bool HandInBox::init() {
    ui::addPicture(this, "ui_hd_19.png", {220, -154});
    box_ = ui::addPicture(this, "ui_hd_18_1.png", kBoxAt);
    box_->setName("hand_in_box");
    ui::onTap(box_, [this] { onClick(); }, {.scale = kHeldScale});
    ui::addButton(this, "ui_hd_16.png", {215, -190}, [this] { completeClick(); });

    stepper_ = add(AddAndSumButton::create(), {94, -91});
    stepper_->setButton("ui_hd_15.png", 1, "ui_hd_14.png", 2, 251, 0);
    stepper_->setIntervalRate(1);
    stepper_->setIntervalChange(true);
    stepper_->callback = [this] { setNumberLabel(); };
    list_ = ui::addNode(this);
    return true;
}

void HandInBox::onClick() {
    if (list_->getChildrenCount() > 0) return;
    ui::addPicture(list_, "ui_hd_18_3.png", {221, 37});
    const std::vector<int>& itemIds = PlayerDataManager::getInstance()->activity.itemIds;
    for (size_t i = 0; i < std::min(itemIds.size(), std::size(kIconHomes)); ++i) addIcon(itemIds[i], kIconHomes[i]);
}

void HandInBox::addIcon(int itemId, Point home) {
    ItemBase* icon = list_->add(ItemBase::create(itemId), home, kListZ);
    icon->getPicture()->setName(format("hand_in_%d", itemId));
    icon->openDisabledTips();
    icon->setTipsStyle(TipsStyle::Plain);
    icon->setBaseScale(kListedScale);
    BackLabel* badge = icon->add(BackLabel::create(), {0, 90});
    badge->setTag(100);
    badge->setAll(80, "90014_30.png", 28);
    badge->label->setString(std::to_string(Tools::getItemNumById(itemId)));

    // The icon's own press shows its tip while it is dragged.
    const auto goHome = [icon, home](const Touch&) {
        ItemTips::getInstance()->close();
        icon->setPosition(home);
        icon->setScale(kListedScale);
    };
    TouchListener* drag = icon->addTouchListener();
    drag->swallows = true;
    drag->began = [this, icon](const Touch& touch) {
        if (badge_ || !icon->isShown() || !CommonTools::testRect(touch, icon->getPicture())) return false;
        if (icon->showsTips) ItemTips::getInstance()->showTips(icon);
        icon->setScale(kHeldScale);
        return true;
    };
    drag->moved = [this, icon](const Touch& touch) {
        icon->setPosition(convertToNodeSpace(touch.location));
        icon->setScale(kHeldScale);
        icon->upDataTipsPoint();
    };
    drag->cancelled = goHome;
    drag->ended = [=, this](const Touch& touch) {
        ItemTips::getInstance()->close();
        icon->setScale(1);
        box_->setScale(kHeldScale);
        if (!icon->getPicture()->getWorldBox().intersects(box_->getWorldBox())) return goHome(touch);
        drop(icon, badge, itemId);
    };
}

void HandInBox::drop(Node* icon, BackLabel* badge, int itemId) {
    for (Node* other : list_->getChildren()) other->setVisible(other == icon);
    icon->setPosition(kBoxAt);
    box_->setScale(1);
    box_->setPicture("ui_hd_18_2.png");
    const int stock = Tools::getItemNumById(itemId);
    itemId_ = itemId;
    count_ = stock > 1 ? stock / 2 : stock;
    badge_ = badge;
    badge_->label->setString(std::to_string(count_));
}

void HandInBox::setNumberLabel() {
    if (count_ == 0) return;
    count_ = std::clamp(count_ + stepper_->getAddNumber(), 1, std::max(Tools::getItemNumById(itemId_), 1));
    badge_->label->setString(std::to_string(count_));
}

void HandInBox::completeClick() {
    if (count_ > 0 && count_ <= Tools::getItemNumById(itemId_)) {
        SocketSendController::getInstance()->sendEventHandIn(itemId_, count_);
        Tools::useItemNumById(itemId_, count_);
        handedIn(count_);
    }
    removeItems();
}

void HandInBox::removeItems() {
    list_->removeAllChildren();
    box_->setPicture("ui_hd_18_1.png");
    badge_ = nullptr;
    count_ = 0;
}
