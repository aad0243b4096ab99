#include "social/events/HuoDong1.h"

#include "component/Button1.h"
#include "component/ItemDisplayObject.h"
#include "component/ItemTipsNode.h"
#include "component/JiangLiNode.h"
#include "component/JinDuTiao.h"
#include "data/PlayerDataManager.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/events/ActivityData.h"
#include "social/events/DoubleDan.h"
#include "social/events/DoubleLabelNode.h"
#include "social/events/HandInBox.h"

namespace {
constexpr int kBarLeft = -230;
constexpr int kBarLength = 580;
constexpr float kStageY = 148;
// The progress number stands clear of the event's emblem at the bar's left end.
constexpr float kNumberLeftmost = -175;
constexpr float kTimeLeftTick = 0.5f;

ActivityData& current() { return PlayerDataManager::getInstance()->activity; }

float xOfCount(int count) {
    const int goal = current().goal();
    return kBarLeft + (goal > 0 ? kBarLength * static_cast<float>(std::min(count, goal)) / goal : 0);
}

std::string rewardPicture(int itemId) {
    return itemId == ItemId::kLovePoints ? "ui_niudan_friend.png" : ItemDisplayObject::pictureNameOf(itemId);
}
}  // namespace

bool HuoDong1::init() {
    const int type = current().type;
    if (type >= ActivityType::GuestCoins && type <= ActivityType::LastMultiplier) {
        initDoubleUi();
    } else if (type >= 0 && type < ActivityType::GuestCoins && CommonTools::inActivityTime()) {
        initActivityUi();
    }
    return true;
}

void HuoDong1::initDoubleUi() {
    const int variant = current().type % 10;
    textLabel(ui::text(format("helpchuan%d", variant)), {358, 394}, {-168, -38});
    ui::addPicture(this, "ui_hd_8.png", {-168, -188});
    addTimeLeft({90, 154});
    ui::addPicture(this, format("ui_hd_%d.png", variant + 9), {198, -61});
    ui::addPicture(this, "ui_hd_3.png", {312, 73});
}

void HuoDong1::initActivityUi() {
    const int type = current().type;
    addTimeLeft({120, 30});
    progress_ = ui::addNode(this);
    showProgress();
    DoubleDan::addEmblem(this, current(), {-280, 98});
    if (type > ActivityType::BalloonBoxes) return;

    textLabel(ui::text("helpchuan%d", 0), {357, 226}, {-165, -115});
    if (type != ActivityType::HandIn) {
        ui::addPicture(this, type == ActivityType::Orders ? "ui_hd_31.png" : "ui_hd_1032.png", {210, -117});
        return;
    }
    add(HandInBox::create())->handedIn = [this](int count) {
        current().ownCount += count;
        showProgress();
    };
}

void HuoDong1::addTimeLeft(Point at) {
    ui::addPicture(this, "ui_hd_2.png", at);
    ui::addText(this, "retime", at + Point{70, 0}, {.size = 20});
    DoubleDan::addCountdown(this, at + Point{178, 0}, 20, ui::kDark, kTimeLeftTick);
}

void HuoDong1::textLabel(const std::string& title, Size size, Point at) {
    Node* box = ui::addSlice(this, "ui_hd_1.png", size, at);
    ui::addLabel(box, title, {size.width / 2, size.height - 24}, {.size = 24, .color = {255, 243, 213}});
    ui::addLabel(box, current().description, {30, size.height - 62},
                 {.size = 20, .color = {132, 105, 32}, .anchor = anchor::kTopLeft, .wrap = 297});
}

void HuoDong1::showProgress() {
    const ActivityData& event = current();
    progress_->removeAllChildren();
    JinDuTiao* bar = progress_->add(JinDuTiao::create(), {60, 100});
    bar->setBackSprite("ui_hd_5.png", {598, 39});
    bar->setProgressSprite("ui_hd_1077_1.png");
    bar->setProgressTimer(event.goal() > 0 ? 100.0f * event.ownCount / event.goal() : 0);
    setItemList();

    DoubleLabelNode* number =
        progress_->add(DoubleLabelNode::create(), {std::max(xOfCount(event.ownCount), kNumberLeftmost), 64}, 5);
    number->setBackSp("ui_hd_17.png");
    number->setNum(event.ownCount, event.nextThreshold());
}

// The stages reached and the next one show their rewards; those after them are locked.
void HuoDong1::setItemList() {
    const ActivityData& event = current();
    int reached = 0;
    for (int i = 0; i < std::ssize(event.stages); ++i) {
        const ActivityStage& stage = event.stages[i];
        const Point at{xOfCount(stage.threshold), kStageY};
        reached += event.ownCount >= stage.threshold;
        if (reached < i) {
            ui::addPicture(progress_, "ui_hd_13.png", at);
            continue;
        }
        Node* holder = ui::addNode(progress_, at);
        holder->setScale(0.6f);
        Button1* reward = ui::addGreyButton(holder, rewardPicture(stage.itemId), {}, [this, i] { giveGoods(i); });
        reward->setName(format("stage%d", i));
        reward->setEnabled(event.canClaimStage(i));
    }
    if (event.stages.empty()) return;

    const float x = xOfCount(event.stages.front().threshold);
    ItemTipsNode* hint = progress_->add(ItemTipsNode::create(), {x, 100});
    hint->setSprite("ui_hd_2137.png");
    hint->setTipsContent(ui::text("kaiquanqiuhuodon"), ui::text("kaiquanqiu"));
    hint->setTipsPosition(x + visibleSize().width / 2, visibleSize().height / 2 + 190);
}

void HuoDong1::giveGoods(int stageIndex) {
    ActivityData& event = current();
    if (!event.canClaimStage(stageIndex)) return;
    JiangLiNode::create()->setId(event.stages[stageIndex].itemId, event.stages[stageIndex].count);
    event.claimedStages.push_back(stageIndex);
    SocketSendController::getInstance()->sendClaimEventStage(stageIndex);
    showProgress();
}
