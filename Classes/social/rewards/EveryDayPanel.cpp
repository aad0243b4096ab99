/*
 * Shows a list of rewards as a grid of cells and hands them over in one of two ways. The daily
 * reward comes in through setData; its claim starts the fly-in, waits a second, then credits the
 * player and opens tomorrow's preview. A gift pack comes in through openGiftPack and is credited
 * by the HUD's effect instead. creditDue_ is set for the daily reward alone, so the shared onExit
 * books nothing for a pack or a preview.
 */
#include "social/rewards/EveryDayPanel.h"

#include "component/BackLabel.h"
#include "component/Button1.h"
#include "component/ItemDisplayObject.h"
#include "component/PanelManager.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"

namespace {
constexpr Size kPanelSize{855, 470};
constexpr Point kFirstItemAt{-253, 78};
constexpr int kItemsPerRow = 4;
constexpr int kItemStep = 170;

// Counts along a row of four, then downwards: index 5 is column 1 of row 1, so it lies at {170,
// -170} from the first item.
Point itemPlace(int index) { return {kItemStep * (index % kItemsPerRow), -kItemStep * (index / kItemsPerRow)}; }
}  // namespace

void EveryDayCell::setData(int itemId, int count) {
    ui::addPicture(this, "light.png");
    add(ItemDisplayObject::create())->setId(itemId, 0, 0);
    BackLabel* plate = add(BackLabel::create(), {0, -75});
    plate->setAll(135, "90014_35.png", 28);
    plate->label->setString(format("+%d", count));
}

bool EveryDayPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    offsetY = -50;
    closeOnOutsideTouch = false;
    return true;
}

void EveryDayPanel::setData(int day, const Rewards& today, const Rewards& tomorrow) {
    this->day = day;
    tomorrow_ = tomorrow;
    creditDue_ = true;
    ui::addPicture(this, "headline_award.png", {0, 250});
    ui::addPicture(this, format("%d.png", day), {0, 220});
    setVec(today);
    closeButton->setVisible(false);
    setBtn();
}

void EveryDayPanel::openGiftPack(const Rewards& rewards) {
    PanelManager::getInstance()->closeAllPanel();
    EveryDayPanel* panel = create();
    // Must be set before setVec, which hides and disables the close button of a pack.
    panel->isGiftPack_ = true;
    panel->offsetY = 0;
    panel->setVec(rewards);
    panel->setBtn();
    panel->setTitle2("dhlibao");
    panel->openPanel();
}

void EveryDayPanel::setData2(const Rewards& rewards) {
    setVec(rewards);
    setTitle2("tomorrowget");
}

void EveryDayPanel::setVec(const Rewards& rewards) {
    if (isGiftPack_) {
        closeButton->setEnabled(false);
        closeButton->setVisible(false);
    }
    rewards_ = rewards;
    items_ = ui::addNode(this, kFirstItemAt);
    for (int i = 0; i < std::ssize(rewards); ++i) {
        items_->add(EveryDayCell::create(), itemPlace(i))->setData(rewards[i].first, rewards[i].second);
    }
}

void EveryDayPanel::setBtn() {
    Button1* claim = add(Button1::create(), {0, -233});
    claim->setAll("button_long_green.png");
    ui::addButtonLabel(claim, "lingqujiangli", true, 36);
    claim->clickCallback = [this] { lingFun(); };
}

// Ling: to collect. The fly-in books a gift pack; the daily reward is booked when it has landed.
void EveryDayPanel::lingFun() {
    GameUILayer* hud = GameUILayer::current();
    // The panel is hidden once a daily reward is claimed, so a second tap during the flight does
    // nothing. Without a HUD the claim is not taken.
    if (!isVisible() || !hud) return;
    for (int i = 0; i < std::ssize(rewards_); ++i) {
        // Uses the same node and the same itemPlace as setVec, so each item takes off from its own
        // cell.
        hud->getItemEffect(rewards_[i].first, rewards_[i].second, items_->convertToWorldSpace(itemPlace(i)),
                           isGiftPack_);
    }
    if (isGiftPack_) return closePanel();
    // Hidden but not yet closed, because the delayed openNext still needs this panel's tomorrow_
    // and day.
    setVisible(false);
    closeButton->setEnabled(false);
    after(1, [this] { openNext(); });
}

void EveryDayPanel::creditClaim() {
    // Reads and clears the flag in one step. openNext and onExit both come here, and whichever is
    // second finds nothing due.
    if (!std::exchange(creditDue_, false)) return;
    for (const auto& [itemId, count] : rewards_) {
        // Currencies yield a pointer to their balance; for other items it is null and they go to
        // the store.
        if (int* money = CommonTools::getMoneyNum(itemId)) {
            *money += count;
        } else {
            Tools::addItem(itemId, count);
        }
    }
    EventManager::dispatchEvent(events::kMoneyUpdate);
}

void EveryDayPanel::openNext() {
    creditClaim();
    if (!tomorrow_.empty()) {
        EveryDayPanel* preview = create();
        // The preview gets no claim button and no credit due, so closing it leaves the player's
        // goods alone.
        preview->day = day + 1;
        preview->setData2(tomorrow_);
        PanelManager::getInstance()->OpenPanel(preview);
    }
    closePanel();
}

// The server has booked today's reward as it offered it, so it is booked here too when another panel pushes this
// one out, whether before the claim or while the reward is still flying.
void EveryDayPanel::onExit() {
    creditClaim();
    Panel::onExit();
}
