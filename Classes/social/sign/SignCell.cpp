#include "social/sign/SignCell.h"

#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"

void SignCell::initUI() {
    Node* content = ui::addNode(this, {82, 86});
    Node* back = ui::addPicture(content, "ui_hd_1078.png");
    back->setName("sign_reward");
    ui::addPicture(content, "ui_hd_2091.png", {0, 85});
    name_ = ui::addLabel(content, "", {0, 86}, {.size = 16, .color = {254, 255, 225}, .outline = 1, .maxWidth = 124});
    icon_ = ui::addNode(content, {0, 10});
    ui::addPicture(content, "ui_hd_2090.png", {50, -60});
    cost_ = ui::addLabel(content, "", {24, -60}, ui::bold(21, anchor::kRight));
    cost_->setMaxWidth(41);
    ui::onTap(back, [this] { getItem(); }, {.scale = 1.1f, .swallows = false, .visual = content});
}

void SignCell::setData(int index) {
    gift_ = PlayerDataManager::getInstance()->signGifts[index];
    icon_->removeAllChildren();
    ui::addItem(icon_, gift_.id, {}, 100);
    name_->setString(gift_.name);
    cost_->setString(std::to_string(gift_.num));
}

void SignCell::getItem() const { EventManager::dispatchEventData(events::kSignGetItem, gift_); }
