/*
 * Asks for a yes or no about a row of goods and passes the answer on. The caller sets the goods
 * and either a result callback or an event name with its data; a tap on a button then runs answer,
 * which reports and closes the panel. init has to come first, since it makes the node that
 * setItemId fills.
 */
#include "social/dialogs/LastItemPanel.h"

#include "component/ItemBase.h"
#include "component/Ui.h"

namespace {
constexpr Size kPanelSize{435, 575};
constexpr Size kButtonSize{146, 94};
constexpr Point kOkAt{-110, -202};
constexpr Point kCancelAt{110, -202};
constexpr float kGoodsY = 15;
constexpr float kIconY = 90;
constexpr float kGoodsStep = 125;
}  // namespace

bool LastItemPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("lastOneTitle");
    ui::addText(this, "lastItemAlert", {0, -37}, ui::style(kTextFont, 30, ui::palette(0)));
    for (bool ok : {true, false}) {
        auto* button = ui::addSliceButton(this, ok ? "ui_hd_2026_7.png" : "ui_hd_2026_6.png", kButtonSize,
                                          ok ? kOkAt : kCancelAt, [this, ok] { answer(ok); });
        button->setName(ok ? "ok" : "cancel");
        ui::addPicture(button, ok ? "ui_hd_2087_0.png" : "ui_hd_2087_1.png", kButtonSize.center());
    }
    goods_ = ui::addNode(this, {0, kGoodsY});
    return true;
}

void LastItemPanel::setItemId(const std::vector<int>& pairs) {
    goods_->removeAllChildren();
    const int count = static_cast<int>(pairs.size() / 2);
    // Centres the row: three goods give -(3 - 1) / 2 * 125 = -125, so icons at 0, 125 and 250
    // stand at -125, 0 and 125.
    goods_->setPositionX(-(count - 1) / 2.0f * kGoodsStep);
    for (int i = 0; i < count; ++i) goods_->add(ItemBase::create(pairs[2 * i]), {i * kGoodsStep, kIconY});
}

void LastItemPanel::setEventName(std::string_view name, std::vector<int> data) {
    eventName_ = name;
    eventData_ = std::move(data);
}

void LastItemPanel::answer(bool confirmed) {
    // The callback takes precedence and hears both answers, while the event is raised on OK alone
    // and needs a name of at least two characters.
    if (resultCallback) {
        resultCallback(confirmed);
    } else if (confirmed && eventName_.size() >= 2) {
        customEvents().dispatch(eventName_, eventData_);
    }
    closePanel();
}
