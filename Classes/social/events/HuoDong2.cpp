#include "social/events/HuoDong2.h"

#include "component/ItemTipsNode.h"
#include "component/JinDuTiao.h"
#include "component/Ui.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "social/events/BaseTableViewAdd1.h"
#include "social/events/DoubleDan.h"
#include "social/events/GetDataHttp.h"

namespace {
constexpr float kTimeLeftTick = 1;
const ActivityData& current() { return PlayerDataManager::getInstance()->activity; }
}  // namespace

bool HuoDong2::init() {
    ui::addSlice(this, "ui_hd_31_2.png", {679, 411}, {48, -35});
    ui::addLabel(this, std::to_string(current().target), {45, 144},
                 {.size = 26, .color = {127, 102, 64}, .font = kBoldFont});
    ui::addPicture(this, "ui_hd_32.png", {45, 87});
    ui::addPicture(this, "ui_hd_2.png", {-43, 87});
    ui::addText(this, "retime", {62, 98}, {.size = 17, .color = {255, 225, 210}});
    DoubleDan::addCountdown(this, {62, 78}, 17, colors::kWhite, kTimeLeftTick);
    addCounter();

    ui::addPicture(this, "ui_hd_35.png", {-50, -50});
    ui::addText(this, "zuiduogongxian", {40, -50}, {.size = 24});
    ui::addPicture(this, "ui_hd_35.png", {130, -50})->setFlippedX(true);
    ui::addSlice(this, "ui_hd_39.png", {555, 150}, {62, -145});
    strip_ = add(BaseTableViewAdd1::create(), {-211, -216});
    strip_->addTableView({542, 146});
    fetcher_ = strip_->load(current().aid, BaseTableViewAdd1::List::Running, events::kGetActivityDataHttp);
    listen(events::kGetActivityDataHttp, [this] { reloadTable(); });

    addProgress();
    addRewardsHint();
    return true;
}

void HuoDong2::addCounter() {
    Point at{311, 10};
    for (Label*& digit : digits_) {
        ui::addPicture(this, "ui_hd_33.png", at);
        digit = ui::addLabel(this, "", at, ui::bold(45));
        ui::addPicture(this, "ui_hd_34.png", at);
        at.x -= 56;
    }
    setNowNumber();
}

void HuoDong2::reloadTable() {
    strip_->setRows(fetcher_->activityPlayerData);
    setNowNumber();
}

void HuoDong2::setNowNumber() {
    int rest = std::max(current().count, 0);
    for (Label* digit : digits_) {
        digit->setString(std::to_string(rest % 10));
        rest /= 10;
    }
}

void HuoDong2::addProgress() {
    JinDuTiao* bar = add(JinDuTiao::create(), {-309, -10});
    bar->setBackSprite("ui_hd_5.png", {360, 39});
    bar->setProgressSprite("ui_hd_1077_0.png");
    bar->setProgressTimer(current().target > 0 ? 100.0f * current().count / current().target : 0);
    bar->progressTimer->setPositionX(bar->progressTimer->getPositionX() + 20);
    bar->setRotation(-90);
    DoubleDan::addEmblem(this, current(), {-309, -190});
}

void HuoDong2::addRewardsHint() {
    std::string rewards;
    for (const auto& [itemId, count] : current().rewards) {
        if (const ConfigFileModel* item = Tools::getItem(itemId)) rewards += format("%s * %d\n", item->name, count);
    }
    ItemTipsNode* hint = add(ItemTipsNode::create(), {300, 115});
    hint->setSprite("ui_hd_46.png");
    hint->setTipsContent(rewards, ui::text("quanfujiangli"));
    hint->setTipsPosition(visibleSize().width / 2 + 300, visibleSize().height / 2 + 242);
}
