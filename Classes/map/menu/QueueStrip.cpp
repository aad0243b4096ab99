/*
 * Draws a production queue and counts it down from a private copy. showQueue() stores the copy and
 * builds all children; a tick each second then refreshes the ring, time and price. When the first
 * item is done, restartAfterDone() shortens the queue and the whole strip is built anew, with a
 * dragged recipe put back on top. What the two buttons do is left to the derived class.
 */
#include "map/menu/QueueStrip.h"

#include "component/ItemBase.h"
#include "component/Ui.h"
#include "data/Tools.h"
#include "map/actions/FarmCodes.h"

namespace {
constexpr char kSlotPicture[] = "production_round_50.png";
constexpr char kTick[] = "tick";
constexpr float kWaitingScale = 0.95f;
constexpr float kWaitingLeft = 65;
constexpr float kGap = 4;
constexpr int kSlotsPerRow = 4;
constexpr float kQueuedItemDrop = 2;  // below a waiting slot's own place
constexpr float kTimeLabelBelowTop = 30;
constexpr Point kWaitingLabelAt{125, 70};
constexpr Point kWaitingLabelOverEmptyAt{0, 100};
constexpr Point kQuickButtonAt{0, -95};
// White with a dark outline, to read over the map.
constexpr ui::TextStyle kCaption = ui::style(kTextFont, 25, colors::kWhite).outlined(ui::kInk, 2);
constexpr ui::TextStyle kTime = ui::style(kTextFont, 30, colors::kWhite).outlined(ui::kInk, 2);
constexpr int kTempItemTag = 999;

Label* addPriceLabel(Node* button, int price, Point at, float width) {
    return ui::addLabel(button, std::to_string(price), at, ui::style(kBoldFont, 24, colors::kWhite).narrowed(width));
}

// Scaling by a factor and back ends at the starting size, so the endless repeat in addTempItem()
// does not drift.
Action pulse(float factor) {
    const Action out = act::scaleBy(0.5f, factor);
    return act::sequence(out, out.reverse());
}
}  // namespace

std::vector<int> restartAfterDone(ProductionQueue& queue, int now, const ProductionQueue::DurationOf& durationOf) {
    std::vector<int> finished;
    // An end time equal to `now` counts as done. An empty result means the queue was not touched,
    // which tick() relies on.
    if (queue.items.empty() || queue.endTime > now) return finished;
    int overshoot = now - queue.endTime;
    finished.push_back(queue.items.front());
    queue.items.erase(queue.items.begin());
    // Take items of 60, 30 and 50 seconds, an end time of 1000 and now = 1040. The first is
    // dropped with 40 seconds over, which covers the second and leaves 10. The third stays and
    // ends at 1090; the 10 seconds are not credited to it.
    while (!queue.items.empty() && overshoot > durationOf(queue.items.front())) {
        overshoot -= durationOf(queue.items.front());
        finished.push_back(queue.items.front());
        queue.items.erase(queue.items.begin());
    }
    queue.endTime = queue.items.empty() ? 0 : now + durationOf(queue.items.front());
    return finished;
}

void QueueStrip::showQueue(ProductionQueue queue, int slots, int maxSlots) {
    queue_ = std::move(queue);
    slotCount_ = slots;
    maxSlots_ = maxSlots;
    // Needed before the strip is built, because slotPoint() works from this size.
    slotSize_ = picture(kSlotPicture).size;
    setName("queueStrip");
    initItemCreateList();
}

void QueueStrip::setItemCreateListPoint(Point point) { setPosition(point - Point{0, slotSize_.height / 2}); }

Point QueueStrip::itemPoint(int index) const {
    return index == 0 ? Point{} : slotPoint(index) + Point{0, 3 - kQueuedItemDrop};
}

Point QueueStrip::slotPoint(int index) const {
    if (index == 0) return {};
    // With a picture of 100 by 100 a waiting slot measures 95, so slot 1 lies at (112.5, -3), slot
    // 4 at (409.5, -3) and slot 5 starts the second row at (112.5, -102).
    const Size size = slotSize_ * kWaitingScale;
    const auto column = static_cast<float>((index - 1) % kSlotsPerRow);
    const auto row = static_cast<float>((index - 1) / kSlotsPerRow);
    return {kWaitingLeft + size.width / 2 + column * (size.width + kGap), -3 - row * (size.height + kGap)};
}

Rect QueueStrip::extent() const {
    // The speed-up button's area counts even while the queue is empty and no button is drawn.
    Rect box{kQuickButtonAt - Point{60, 35}, Size{120, 70}};
    for (const Sprite* slot : slots_) box = box.united(slot->getBoundingBox());
    return box;
}

void QueueStrip::initItemCreateList() {
    // The members that point at children are cleared along with them, and the tick is stopped
    // because it writes to labels that are now gone. addCountdown() starts it again if there is
    // something to count.
    removeAllChildren();
    tempIcon_.reset();
    firstIcon_.reset();
    firstIdleLabel_.reset();
    slots_.clear();
    unschedule(kTick);

    addSlots();
    // Over an empty strip the caption stands above the slot; beside the item in production otherwise.
    ui::addText(this, "Waiting", queue_.items.empty() ? kWaitingLabelOverEmptyAt : kWaitingLabelAt, kCaption);
    if (queue_.items.empty()) return;
    // Comes before the countdown, whose time label is placed by the height of the first icon.
    addQueuedItems();
    addCountdown();
}

void QueueStrip::addSlots() {
    const bool growable = slotCount_ < maxSlots_;
    // While the queue can still grow, one more slot is drawn to carry the purchase button.
    for (int i = 0; i < slotCount_ + (growable ? 1 : 0); ++i) {
        slots_.push_back(ui::addPicture(this, kSlotPicture, slotPoint(i), i == 0 ? 1 : kWaitingScale));
    }
    for (int i = static_cast<int>(queue_.items.size()); i < slotCount_; ++i) {
        Label* idle = ui::addText(this, "Idle", slotPoint(i), ui::style(kTextFont, 30, ui::kBrown));
        if (!firstIdleLabel_) firstIdleLabel_ = idle;
    }
    if (!growable) return;
    // The price rises with the slots already owned: the fourth costs three times the base amount.
    const int price = kDiamondsPerQueueSlot * slotCount_;
    ControlButton* button = ui::addButton(this, "ui_hd_2120.png", slotPoint(slotCount_) - Point{0, 3},
                                          [this, price] { selectAddBoxButton(price); });
    addPriceLabel(button, price, {38, 25}, 55);
}

void QueueStrip::addQueuedItems() {
    int index = 0;
    for (int itemId : queue_.items) {
        ItemBase* item = add(ItemBase::create(itemId), itemPoint(index), 2);
        if (index++ == 0) firstIcon_ = item;
        item->openDisabledTips();
        item->setTipsStyle(TipsStyle::Plain);
        item->registerTouchEvent(true);
    }
}

void QueueStrip::addCountdown() {
    ring_ = add(ProgressTimer::create("production_round_gray.png", ProgressTimer::Type::Radial), {}, 1);
    ring_->setReversed(true);
    const float iconHeight = firstIcon_ ? firstIcon_->getContentSize().height : 0;
    timeLabel_ = ui::addLabel(this, "", {0, iconHeight - kTimeLabelBelowTop}, kTime);

    ControlButton* button =
        ui::addButton(this, "ui_hd_1071.png", kQuickButtonAt, [this] { selectQuickButton(quickPrice_); });
    quickPriceLabel_ = addPriceLabel(button, 0, {78, 32}, 35);
    // Fills ring, time and price at once; the first tick comes a second later. The button's
    // handler reads quickPrice_ when pressed, so it passes on the current price.
    showRemaining();
    schedule(kTick, 1, [this] { tick(); });
    quickButtonShown(button);
}

void QueueStrip::showRemaining() {
    const int remaining = std::max(0, Tools::secondsUntil(queue_.endTime));
    const int total = itemSeconds(firstItemId());
    ring_->setPercentage(total > 0 ? 100.f * static_cast<float>(remaining) / static_cast<float>(total) : 0);
    timeLabel_->setString(CommonTools::getTimeString(remaining, false));
    quickPrice_ = Tools::getItemQuickNeedGold(remaining, firstItemId());
    quickPriceLabel_->setString(std::to_string(quickPrice_));
}

void QueueStrip::tick() {
    if (restartAfterDone(queue_, Tools::getServerTimer(), itemSeconds).empty()) return showRemaining();
    // Rebuilding removes the dragged icon but keeps tempItemId_. The flag is therefore read first,
    // and the icon returns on what is now the first free slot.
    const bool hadTempItem = hasTempItem();
    initItemCreateList();
    if (hadTempItem) addTempItem(tempItemId_);
}

bool QueueStrip::touchThis(const Touch& touch) const {
    return std::ranges::any_of(slots_, [&](const Sprite* slot) { return slot->containsWorldPoint(touch.location); });
}

void QueueStrip::addTempItem(int itemId) {
    const int queued = static_cast<int>(queue_.items.size());
    // A second icon or a full queue is refused, and tempItemId_ then keeps its former value.
    if (tempIcon_ || queued >= slotCount_) return;
    tempItemId_ = itemId;
    tempIcon_ = add(ItemBase::create(itemId), itemPoint(queued), 2);
    tempIcon_->setTag(kTempItemTag);
    tempIcon_->runAction(act::repeatForever(act::sequence(pulse(1.05f), pulse(0.95f))));
    if (firstIdleLabel_) firstIdleLabel_->setVisible(false);
}

void QueueStrip::removeTempItem() {
    // tempItemId_ is left alone, so the recipe can still be ordered after its icon is gone.
    removeChild(tempIcon_);
    tempIcon_.reset();
    if (firstIdleLabel_) firstIdleLabel_->setVisible(true);
}
