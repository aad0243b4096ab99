/*
 * Shows the joint count of an event against its target, with the time left, a strip of players and
 * the shared rewards. init builds the whole tab and starts a request through the strip; when its
 * event fires, reloadTable fills the strip and setNowNumber reveals the counter. Target, bar and
 * reward list are drawn from the shared event record while init runs.
 */
#include "social/events/HuoDong2.h"

#include "component/BackLabel1.h"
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
constexpr ui::TextStyle plain(float size, Color color, std::string_view font = kTextFont) {
    return ui::style(font, size, color);
}
}  // namespace

bool HuoDong2::init() {
    ui::addSlice(this, "ui_hd_31_2.png", {679, 411}, {48, -35});
    ui::addLabel(this, std::to_string(current().target), {45, 144}, plain(26, {127, 102, 64}, kBoldFont))
        ->setZOrder(10);
    ui::addPicture(this, "ui_hd_32.png", {45, 87})->setZOrder(2);
    ui::addText(this, "retime", {60, 98}, plain(17, {255, 210, 191}))->setZOrder(3);
    ui::addPicture(this, "ui_hd_2.png", {-23, 87})->setZOrder(3);
    DoubleDan::addCountdown(this, {60, 78}, 17, CommonTools::getColor(2), kTimeLeftTick, 3);
    addCounter();

    ui::addPicture(this, "ui_hd_35.png", {-50, -50})->setZOrder(2);
    ui::addText(this, "zuiduogongxian", {40, -50}, plain(24, {62, 58, 46}))->setZOrder(2);
    Sprite* turned = ui::addPicture(this, "ui_hd_35.png", {130, -50});
    turned->setRotation(180);
    turned->setZOrder(2);
    ui::addSlice(this, "ui_hd_39.png", {555, 150}, {62, -143})->setZOrder(2);
    strip_ = add(BaseTableViewAdd1::create(), {-211, -218}, 5);
    strip_->addTableView({542, 146});
    // fetcher_ has to be set before the event can fire, because reloadTable reads the rows from it
    // without a check.
    fetcher_ = strip_->load(current().aid, BaseTableViewAdd1::List::Running, events::kGetActivityDataHttp);
    listen(events::kGetActivityDataHttp, [this] { reloadTable(); });

    addProgress();
    addRewardsHint();
    return true;
}

void HuoDong2::addCounter() {
    Point at{311, 10};
    // The reference lets the loop store each label in digits_. Tiles are laid from x = 311
    // leftwards in steps of 56, so index 0 is the units. They stay hidden until setNowNumber has a
    // count to show.
    for (Label*& digit : digits_) {
        auto* tile = add(BackLabel1::create(), at, 10);
        tile->setAll("ui_hd_33.png", 45);
        digit = tile->label;
        ui::addPicture(tile, "ui_hd_34.png", {});
        tile->setVisible(false);
        at.x -= 56;
    }
}

void HuoDong2::reloadTable() {
    strip_->setRows(fetcher_->activityPlayerData);
    setNowNumber();
}

void HuoDong2::setNowNumber() {
    // A negative count would leave negative remainders, such as -7 % 10 = -7, on the tiles, so it
    // is shown as 0.
    int rest = std::max(current().count, 0);
    for (Label* digit : digits_) {
        // 305 puts 5, 0 and 3 on the first three tiles and 0 on the rest, so leading zeros are
        // shown.
        digit->setString(std::to_string(rest % 10));
        // Relies on the label being a direct child of its tile, as addCounter takes it from there.
        digit->getParent()->setVisible(true);
        rest /= 10;
    }
}

void HuoDong2::addProgress() {
    JinDuTiao* bar = add(JinDuTiao::create(), {-309, -10}, 2);
    bar->setBackSprite("ui_hd_5.png", {360, 39});
    bar->setProgressSprite("ui_hd_1077_0.png");
    // Starting with 100.0f keeps the fraction: 1 of 3 gives 33.3. A target of 0 shows an empty bar
    // instead of dividing by it.
    bar->setProgressTimer(current().target > 0 ? 100.0f * current().count / current().target : 0);
    bar->progressTimer->setPositionX(bar->progressTimer->getPositionX() + 20);
    // The bar is built lying down and then turned upright, so the shift of its fill in x above
    // runs along its height on screen.
    bar->setRotation(-90);
    DoubleDan::addEmblem(
        this, current(),
        {.backAt = {-309, -190}, .pictureAt = {-310, -193}, .backZ = 3, .pictureZ = 4, .frameZ = 5, .anyGoods = false});
}

void HuoDong2::addRewardsHint() {
    std::string rewards;
    for (const auto& [itemId, count] : current().rewards) {
        // An id that has no item is left out of the list; the others give one line each, the name
        // followed by " * 3" for a count of 3.
        if (const ConfigFileModel* item = Tools::getItem(itemId)) rewards += format("%s * %d\n", item->name, count);
    }
    ItemTipsNode* hint = add(ItemTipsNode::create(), {300, 125}, 10);
    hint->setSprite("ui_hd_46.png");
    hint->setTipsContent(rewards, ui::text("quanfujiangli"));
    hint->setTipsPosition(visibleSize().width / 2 + 300, visibleSize().height / 2 + 242);
}
