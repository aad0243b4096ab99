#include "trade/storage/ContainerUpLvElements.h"

#include "component/HaveNeedLabel.h"
#include "component/ItemBase.h"
#include "data/ConfigFileModel.h"
#include "data/GameEvents.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr Point kFooterAt{0, -119};
}  // namespace

ContainerUpLvElements* ContainerUpLvElements::createUpLvElements(int toolId, int need) {
    auto* element = make<ContainerUpLvElements>();
    element->initElements(toolId, need);
    return element;
}

void ContainerUpLvElements::initElements(int toolId, int need) {
    toolId_ = toolId;
    need_ = need;
    ui::addSlice(this, "ui_hd_2052.png", {144, 202}, {0, -43});
    trade::addIcon(this, toolId, {}, TipsStyle::Plain);
    stock_ = add(HaveNeedLabel::create(0, need, {.size = 24, .color = trade::kFigure, .font = kBoldFont}), {0, -75});
    footer_ = ui::addNode(this, kFooterAt);
    showStock();
    listen(events::kBuyContainerToolsOver, [this](const Event& event) { eventFunction(event); });
}

int ContainerUpLvElements::shortfall() const { return need_ - Tools::getItemNumById(toolId_); }

int ContainerUpLvElements::cost() const {
    const ConfigFileModel* tool = Tools::getItem(toolId_);
    return tool ? shortfall() * tool->diamond : 0;
}

void ContainerUpLvElements::showStock() {
    stock_->setNum(Tools::getItemNumById(toolId_), need_);
    footer_->removeAllChildren();
    if (isSatisfied()) {
        ui::addPicture(footer_, "90052.png", {}, 0.4f);
        return;
    }
    NineSlice* button = ui::addSlice(footer_, "ui_hd_2053.png", {117, 32}, {4, 0});
    button->setName(format("buy%d", toolId_));
    ui::addPicture(button, "ui_hd_2054_0.png", {8, 16}, 0.75f);
    ui::addLabel(button, std::to_string(cost()), {56, 16}, ui::bold(21));
    ui::addPicture(button, "2019.png", {98, 16}, 0.4f);
    ui::onTap(button, [this] { buyShortfall(); });
}

void ContainerUpLvElements::buyShortfall() {
    // A second tap before the answer would buy the same shortfall twice.
    if (buying_ || !Tools::detecionDiamonds(cost())) return;
    buying_ = true;
    trade::server().sendBuyUpgradeTool(toolId_, shortfall());
}

void ContainerUpLvElements::eventFunction(const Event& event) {
    if (leadingInt(event.text()) != toolId_) return;
    buying_ = false;
    showStock();
    if (isSatisfied()) customEvents().dispatch(events::kUpdateContainerUpLvPanel);
}
