/*
 * Draws one reward with its picture, name and cost in badges, and turns a tap into a kSignGetItem
 * event that carries the gift. initUI builds the nodes once, and setData refills them for
 * whichever index the list assigns.
 */
#include "social/sign/SignCell.h"

#include "component/ItemBase.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"

void SignCell::initUI() {
    Node* content = ui::addNode(this, {82, 86});
    Node* back = ui::addPicture(content, "ui_hd_1078.png");
    back->setName("sign_reward");
    Sprite* plate = ui::addPicture(this, "ui_hd_2091.png", {81, 171});
    name_ = ui::addLabel(plate, "", {69, 20}, ui::style(kTextFont, 16, {254, 255, 225}).outlined(colors::kBlack, 1));
    icon_ = content->add(ItemBase::create(), {0, 25});
    ui::addPicture(content, "ui_hd_2090.png", {55, -66});
    cost_ =
        ui::addLabel(content, "", {39, -60},
                     ui::style(kBoldFont, 21, {251, 244, 226}).outlined(colors::kBlack, 1).anchored(anchor::kRight));
    // Touches are not swallowed, so a drag that begins on a reward can still reach the list around
    // it.
    ui::onTap(back, [this] { getItem(); }, {.scale = 1.1f, .swallows = false, .visual = content});
}

void SignCell::setData(int index) {
    // The index must lie within signGifts.
    gift_ = PlayerDataManager::getInstance()->signGifts[index];
    icon_->changeItem(gift_.id);
    name_->setString(gift_.name);
    cost_->setString(std::to_string(gift_.num));
    // The cell is refilled for other gifts, so narrowing left by a longer cost is undone before
    // the label is fitted again.
    cost_->setScaleX(1);
    CommonTools::setLabelWid(cost_, 41);
}

void SignCell::getItem() const { EventManager::dispatchEventData(events::kSignGetItem, gift_); }
