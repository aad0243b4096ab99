/*
 * Presents a won item over a darkened HUD and hands it over once. setId builds the glow, picture
 * and amount and arms two triggers, a tap on the glow and a timer; both lead to autoHave, which
 * starts the item effect, lifts the darkness, calls back and removes the node. Without a HUD,
 * setId does nothing and no callback follows.
 */
#include "component/JiangLiNode.h"

#include "component/BackLabel.h"
#include "component/ItemDisplayObject.h"
#include "component/LightNode.h"
#include "component/Ui.h"
#include "hud/GameUILayer.h"

namespace {
constexpr int kExtraSpin = 1;  // the wheel's prize that is no item
constexpr float kCollectSeconds = 3;
constexpr Size kPictureBox{80, 80};
}  // namespace

void JiangLiNode::setId(int itemId, int count) {
    auto* hud = GameUILayer::current();
    if (!hud) return;
    itemId_ = itemId;
    count_ = count;
    // Comes before the children are read, so that anything it adds to the HUD counts when the z
    // order is chosen.
    hud->openBlack(hud);
    const auto siblings = hud->getChildren();
    hud->addChild(this, siblings.empty() ? 0 : siblings.back()->getZOrder());

    auto* holder = ui::addNode(this, visibleSize().center());
    light_ = holder->add(LightNode::create());
    light_->play();
    if (itemId == kExtraSpin) {
        picture_ = holder->add(CommonTools::addSprite("90043_1.png"));
    } else {
        auto* item = holder->add(ItemDisplayObject::create());
        item->setId(itemId, kPictureBox.width, kPictureBox.height);
        picture_ = item;
    }
    auto* amount = holder->add(BackLabel::create(), {0, -60});
    amount->setAll(100, "90014_30.png", 28);
    amount->label->setString(std::to_string(count));

    light_->glow->setName("reward");
    CommonTools::onClick2(
        light_->glow, light_->glow, [this] { autoHave(); }, true, 1);
    after(kCollectSeconds, [this] { autoHave(); });
}

void JiangLiNode::autoHave() {
    // Whichever trigger comes first removes the node, so a tap after one second leaves the timer
    // at three seconds nothing to credit again.
    if (!getParent()) return;
    if (auto* hud = GameUILayer::current()) {
        if (itemId_ != kExtraSpin) hud->getItemEffect(itemId_, count_, picture_->getWorldPosition(), true);
        hud->closeBlack(1);
    }
    light_->stop();
    if (collectCallback) collectCallback();
    removeFromParent();
}
