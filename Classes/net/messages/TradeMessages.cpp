// Visitors, delivery orders and the fire balloon.

#include "component/CommonTools.h"
#include "data/LayerManager.h"
#include "data/OperationValidate.h"
#include "data/Tools.h"
#include "map/actions/OperateDataController.h"
#include "map/layers/BuildingLayer.h"
#include "net/messages/Handlers.h"
#include "social/events/ActivityData.h"
#include "trade/orders/DingDanData.h"

namespace messages {
namespace {

constexpr int kVisitorSlots = 2;
// Takes the place of the order id in RefreshOrder; the real id then follows.
constexpr int kOrderDelayed = -1;
constexpr int kBalloonItems = 3;
// Both rewards start from the centre of the screen, so this offset keeps them apart.
constexpr Point kExperienceAboveCoins{0, 50};

void readVisitor(Buffer& in, GuestData& guest, int slot) {
    // All four values are read before anything is compared, so an unchanged visitor uses up the
    // same part of the message as a new one.
    const std::tuple received{in.readByte(), in.readInt(), in.readInt(), in.readShort()};
    logLine("the guest style : %d , the guest id : %d -----------------", std::get<0>(received), slot);
    // A tuple of references: comparing it looks at the guest's four fields, and assigning to it
    // further down writes them.
    auto held = std::tie(guest.guestStyle, guest.arriveTime, guest.needItemId, guest.needItemNum);
    // Leaves early so that daojishi() isn't called again for a visitor who hasn't changed.
    if (held == received) return logLine("The guest is same-----------------");
    logLine("refresh guest id: %d  itemNum :%d -----------------", std::get<2>(received), std::get<3>(received));
    held = received;
    guest.daojishi();
}

void onVisitors(Buffer& in) {
    auto& guests = player().guestList;
    while (guests.size() < kVisitorSlots) {
        guests.push_back(GuestData::create());
        // Taken after the push, so the indexes are 1 and 2, while the slots below count from 0.
        guests.back()->guestIndex = static_cast<int>(guests.size());
    }
    // Two passes, because the message lists all visitors first and then all their rewards. How
    // much is read depends on the size of guestList, not on a count in the message.
    for (int slot = 0; slot < std::ssize(guests); ++slot) readVisitor(in, *guests[slot], slot);
    for (GuestData* guest : guests) guest->rewardMoney = in.readInt();
}

void readOrderTerms(Buffer& in, DingDanData& order) {
    order.coins = in.readInt();
    order.experience = in.readInt();
    // Read here as the third value and handed on at once; the bonus comes after it.
    order.setResetTime(in.readInt());
    order.bonus = in.readInt();
}

// Kept apart from the terms because a new order has its picture between the two, while a refreshed
// one doesn't.
void readOrderItems(Buffer& in, DingDanData& order) {
    order.items = readList(in, in.readByte(), [](Buffer& body) {
        return RightCellData{body.readInt(), body.readInt()};
    });
}

Ref<DingDanData> readOrder(Buffer& in) {
    DingDanData* order = DingDanData::create();
    order->id = in.readByte();
    readOrderTerms(in, *order);
    order->picture = in.readInt();
    readOrderItems(in, *order);
    return order;
}

void onOrders(Buffer& in) {
    // The old orders are cleared before the new ones are read and put in their place.
    player().clearOrderVetor();
    player().orderList = readList(in, in.readByte(), readOrder);
    refreshOrderBoard();
    post(events::kOrdersOk);
}

void delayOrder(Buffer& in) {
    logLine("er ci qing qiu");
    // The first byte was -1, so the id is read again here.
    DingDanData* order = player().getDingDanDataById(in.readByte());
    // A negative wait counts as none. One second is added further down, in 64 bits so that the
    // largest int can't overflow: 30 becomes 31. Both values are read even when the order is
    // unknown.
    const int seconds = std::max(in.readInt(), 0);
    // Through the order's timer, which asks again when the time is up: nothing else would.
    if (order) order->setResetTime(Tools::getServerTimerAfter(int64_t{seconds} + 1));
}

// Renews an order in place, so its id and picture stay. The first byte decides the layout: -1
// means a delay, anything else is the id of an order whose terms and items follow.
void onRefreshOrder(Buffer& in) {
    const int id = in.readByte();
    if (id == kOrderDelayed) return delayOrder(in);
    DingDanData* order = player().getDingDanDataById(id);
    if (!order) return;
    order->isNew = true;
    readOrderTerms(in, *order);
    readOrderItems(in, *order);
    logLine("flush all num is %d", static_cast<int>(order->items.size()));
    logLine("dingdan is over id is %d", id);
    refreshOrderBoard();
    const auto& orders = player().orderList;
    // Finds the order by its address, since the event carries its position in the list, not its
    // id: the third order gives 2.
    const auto position = std::ranges::find(orders, order, &Ref<DingDanData>::get) - orders.begin();
    emit(events::kUpdateOneDingDan, static_cast<int>(position));
}

void onCancelOrder(Buffer& in) {
    // An unknown id leaves the reset time unread; the board is refreshed all the same.
    if (DingDanData* order = player().getDingDanDataById(in.readInt())) {
        order->setResetTime(in.readInt());
    }
    refreshOrderBoard();
}

// Reads the boxes of all three items, and answers whether one of them waits for a friend.
bool readBoxes(Buffer& in, const std::vector<int>& counts, int boxesPerItem) {
    auto& boxes = player().fireBalloon.boxes;
    bool wantsHelp = false;
    // Runs on across the items: with 3 boxes per item, the second item's boxes start at 3.
    size_t index = 0;
    for (size_t group = 0; group < counts.size(); ++group) {
        in.readEntries(boxesPerItem, [&] {
            BoxInfo box{player().balloonWaitIds[group], counts[group], in.readByte(), in.readInt()};
            // This text isn't used, but it must be read to reach the head behind it.
            in.readUTF();
            box.headNumber = readHeadNumber(in);
            // Tested before the box is stored, so a request counts even when its box no longer
            // fits below.
            wantsHelp |= box.helpAsked == 1 && box.helperId == 0;
            // Boxes beyond the fixed room are read and dropped, which keeps the rest of the
            // message in step.
            if (index < boxes.size()) boxes[index++] = box;
        });
    }
    return wantsHelp;
}

void onBalloonTask(Buffer& in) {
    FireBalloonInfo& task = player().fireBalloon;
    // Empties the old task first, since the stored boxes are counted below and leftovers would be
    // included.
    task.CleanUp();
    // Must be set before readBoxes, which takes each box's item id from this list.
    player().balloonWaitIds = readInts(in, kBalloonItems);
    const std::vector<int> counts = readInts(in, kBalloonItems);
    const int boxesPerItem = in.readInt();
    task.arriveTime = in.readInt();
    const int announcedBoxes = in.readInt() / 4;
    const bool wantsHelp = readBoxes(in, counts, boxesPerItem);
    const auto storedBoxes = std::ranges::count_if(task.boxes, &std::optional<BoxInfo>::has_value);
    // Never more than were really stored: 9 announced with 6 stored gives 6, and a negative number
    // gives 0.
    task.boxCount = std::clamp(announcedBoxes, 0, static_cast<int>(storedBoxes));
    task.leaveTime = in.readInt();
    if (OperationValidate::validataNowSceneMe()) {
        logLine(" -------------  serverTime = %d  , arriveTime  = %d  ,leaveTime = %d", Tools::getServerTimer(),
                task.arriveTime, task.leaveTime);
    }
    task.departureExp = in.readInt();
    task.departurePoints = in.readInt();
    task.bonusMoneyType = in.readInt();

    BuildingLayer* buildings = LayerManager::buildings();
    // The task is complete by now; without a building layer only the display is left out.
    if (!buildings) return;
    if (task.arriveTime < Tools::getServerTimer()) buildings->ballonMainWait();
    // At home the balloon is started; on a visit it is marked, and only when a box still waits for
    // a helper.
    if (OperationValidate::validataNowSceneMe()) {
        buildings->startFireBalloon();
    } else if (wantsHelp) {
        buildings->FireBalloonResourceIsHaveRequest(true);
    }
}

void onFillBalloonBox(Buffer& in) {
    if (in.readInt() != 1) return;
    const int index = in.readInt();
    const int fillerId = in.readInt();
    BoxInfo* box = balloonBox(index);
    // An index without a box ends here, before any item is used or reward given.
    if (!box) return;
    Tools::useItemNumById(box->itemId, box->itemNum);
    box->helperId = fillerId;

    int64_t coins = box->getMoney();
    // The rate counts in tenths and is multiplied before dividing: 120 coins at rate 15 give 180,
    // whereas 15 / 10 first would lose the half. The 64-bit type leaves room for the product.
    if (CommonTools::inActivity(ActivityType::BalloonCoins)) coins = coins * player().activity.rate / 10;
    auto* actions = OperateDataController::getInstance();
    actions->playerMonayChangeTypeUILayer(ItemId::kCoin, static_cast<int>(coins), visibleSize().center());
    actions->playerMonayChangeTypeUILayer(ItemId::kExperience, box->getExp(),
                                          visibleSize().center() + kExperienceAboveCoins);
    emit(events::kCompleteBoxEnd, std::vector{index, fillerId});
}

void onBalloonLeaves(Buffer&) {
    // Without a building layer there is nothing to move, but listeners still learn that the
    // balloon has left.
    if (BuildingLayer* buildings = LayerManager::buildings()) buildings->ballonOutMainScene();
    emit(events::kCompleteFireball);
}

void onCallBalloon(Buffer& in) {
    // Any answer but 1 leaves arriveAtOnce unchanged and sends no event.
    if (in.readInt() != 1) return;
    player().fireBalloon.arriveAtOnce = false;
    emit(events::kLiJiDaoGang);
}

}  // namespace

// The only way from a message id to the handlers above, which are local to this file; a new
// handler needs its entry here.
Table trade() {
    return {
        {MessageId::Visitors, onVisitors},           {MessageId::Orders, onOrders},
        {MessageId::RefreshOrder, onRefreshOrder},   {MessageId::CancelOrder, onCancelOrder},
        {MessageId::BalloonTask, onBalloonTask},     {MessageId::FillBalloonBox, onFillBalloonBox},
        {MessageId::BalloonLeaves, onBalloonLeaves}, {MessageId::CallBalloon, onCallBalloon},
    };
}

}  // namespace messages
