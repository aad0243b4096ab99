/*
 * Runs the crate of a hand-in event in rounds. A tap on the box lists up to five items, dragging
 * one onto the box puts it in with a suggested count, the stepper changes the count, and the
 * hand-in button sends it and resets the state for the next round. In between, backdrop_ tells
 * that a list was opened and badge_ that an item is in the box. The parts are children of the tab,
 * so their positions are in the tab's space.
 */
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
constexpr int kButtonZ = 2;
constexpr int kBoxZ = 5;
constexpr int kListZ = 10;
constexpr int kStepperZ = 15;
constexpr float kListedScale = 0.5f;
constexpr float kHeldScale = 1.1f;
}  // namespace

HandInBox* HandInBox::addTo(Node* tab) {
    HandInBox* box = tab->add(make<HandInBox>());
    box->build(tab);
    return box;
}

void HandInBox::build(Node* tab) {
    tab_ = tab;
    ui::addPicture(tab, "ui_hd_19.png", {220, -154});
    ui::addButton(
        tab, "ui_hd_16.png", {215, -190}, [this] { completeClick(); }, kButtonZ);
    box_ = ui::addPicture(tab, "ui_hd_18_1.png", kBoxAt, 1, kBoxZ);
    box_->setName("hand_in_box");
    ui::onTap(box_, [this] { onClick(); }, {.scale = kHeldScale});
    filledBox_ = ui::addPicture(tab, "ui_hd_18_2.png", kBoxAt, 1, kBoxZ);
    filledBox_->setVisible(false);

    stepper_ = tab->add(AddAndSumButton::create(), {94, -91}, kStepperZ);
    stepper_->setButton("ui_hd_15.png", 1, "ui_hd_14.png", 2, 251, 0);
    stepper_->setIntervalRate(1);
    stepper_->setIntervalChange(true);
    stepper_->callback = [this] { setNumberLabel(); };
}

// A second tap while the list is open would only lay a second list over it.
void HandInBox::onClick() {
    // A drop hides the backdrop but keeps the pointer, so the box opens no new list until
    // completeClick has cleared it.
    if (touched_ || backdrop_) return;
    backdrop_ = ui::addPicture(tab_, "ui_hd_18_3.png", {221, 37}, 1, kListZ);
    const std::vector<int>& itemIds = PlayerDataManager::getInstance()->activity.itemIds;
    for (size_t i = 0; i < std::min(itemIds.size(), std::size(kIconHomes)); ++i) addIcon(itemIds[i], kIconHomes[i]);
}

void HandInBox::addIcon(int itemId, Point home) {
    ItemBase* icon = tab_->add(ItemBase::create(itemId), home, kListZ);
    icons_.push_back(icon);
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
        if (!icon->isShown() || !CommonTools::testRect(touch, icon->getPicture())) return false;
        touched_ = true;
        if (icon->showsTips) ItemTips::getInstance()->showTips(icon);
        icon->setScale(kHeldScale);
        return true;
    };
    drag->moved = [this, icon](const Touch& touch) {
        // Once an item is in the box it no longer follows the finger; letting go there runs drop
        // again, which keeps the count.
        if (!badge_) icon->setPosition(tab_->convertToNodeSpace(touch.location));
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
    if (backdrop_) backdrop_->setVisible(false);
    icon->setPosition(kBoxAt);
    itemId_ = itemId;
    badge_ = badge;
    // The first drop of a round suggests half the stock: 7 gives 3, 1 gives 1 and 0 stays 0. Later
    // drops keep the count chosen with the stepper.
    if (std::exchange(firstDrop_, false)) {
        const int stock = Tools::getItemNumById(itemId);
        count_ = stock > 1 ? stock / 2 : stock;
        badge_->label->setString(std::to_string(count_));
    }
    box_->setScale(1);
    box_->setVisible(false);
    filledBox_->setVisible(true);
    for (Node* other : icons_) {
        if (other != icon) other->setVisible(false);
    }
}

// Once an item is in the box its count stays between 1 and the stock.
void HandInBox::setNumberLabel() {
    const int step = stepper_->getAddNumber();
    // With a stock of 5 and a count of 5, a step of 1 matches neither branch and changes nothing,
    // while -1 takes the second branch to 4. At a count of 1, a step of -1 is ignored.
    if (badge_ && count_ < Tools::getItemNumById(itemId_)) {
        if (count_ != 1 || step != -1) count_ += step;
    } else if (step == -1 && count_ > 1) {
        --count_;
    }
    if (badge_) badge_->label->setString(std::to_string(count_));
}

// Goods that have left the stores since they were counted out are not handed in.
void HandInBox::completeClick() {
    // With no item in the box count_ is 0, so the button sends nothing and just closes an open
    // list.
    if (count_ > 0 && count_ <= Tools::getItemNumById(itemId_)) {
        SocketSendController::getInstance()->sendEventHandIn(itemId_, count_);
        Tools::useItemNumById(itemId_, count_);
        // Comes before removeItems, which sets count_ to 0. The callback is called without a test,
        // so it must be set by then.
        handedIn(count_);
    }
    removeItems();
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = nullptr;
    box_->setVisible(true);
    filledBox_->setVisible(false);
    firstDrop_ = true;
}

// The badge is a child of its icon and goes with it, so badge_ must be cleared too; it also tells
// the next drag that the box is empty.
void HandInBox::removeItems() {
    for (Node* icon : icons_) icon->removeFromParent();
    icons_.clear();
    touched_ = false;
    badge_ = nullptr;
    itemId_ = 0;
    count_ = 0;
}
