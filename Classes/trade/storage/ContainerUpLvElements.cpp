/*
 * Shows one required tool and lets the player buy what is lacking. The stock is read from the
 * player's data whenever it is needed, so shortfall, cost and isSatisfied follow it without a copy
 * kept here. A tap sends the purchase, the answer comes back as an event, and the element redraws
 * itself and tells the upgrade panel once the need is met.
 */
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
constexpr Point kBackAt{0, -43};
constexpr Size kBackSize{144, 202};
constexpr Point kStockAt{30, -83};
constexpr ui::TextStyle kStockStyle = ui::style(kBoldFont, 18, {83, 79, 68});
constexpr ui::TextStyle kBoughtStockStyle = ui::style(kBoldFont, 18, colors::kWhite);
constexpr Point kTickAt{0, -119};
constexpr float kTickScale = 0.4f;
constexpr Point kBuyAt{4, -120};
constexpr Size kBuySize{117, 29};
constexpr Point kPlusAt{-45, 0};
constexpr Point kBadgeAt{2, 0};
constexpr Size kBadgeSize{110, 29};
constexpr ui::TextStyle kCostStyle = ui::style(kBoldFont, 21, colors::kWhite);
constexpr int kBuyTag = 99;
constexpr Point kDiamondAt{39, 0};
constexpr float kDiamondScale = 0.5f;
}  // namespace

ContainerUpLvElements* ContainerUpLvElements::createUpLvElements(int toolId, int need) {
    auto* element = make<ContainerUpLvElements>();
    element->initElements(toolId, need);
    return element;
}

void ContainerUpLvElements::initElements(int toolId, int need) {
    toolId_ = toolId;
    need_ = need;
    ui::addSlice(this, "ui_hd_2052.png", kBackSize, kBackAt);
    trade::addIcon(this, toolId, {}, TipsStyle::Plain);
    stock_ = add(HaveNeedLabel::create(0, need, kStockStyle, colors::kRed), kStockAt);
    footer_ = ui::addNode(this);
    // showStock writes into both the stock label and the footer, so they have to exist by now.
    showStock();
    listen(events::kBuyContainerToolsOver, [this](const Event& event) { eventFunction(event); });
}

// Negative when there is more than enough: a need of 5 with 7 in stock gives -2, which isSatisfied
// accepts as well as 0.
int ContainerUpLvElements::shortfall() const { return need_ - Tools::getItemNumById(toolId_); }

// The price covers the lacking pieces only. With 3 of 5 in stock and a tool at 4 diamonds it is 2
// * 4 = 8; a tool without a table row costs 0.
int ContainerUpLvElements::cost() const {
    const ConfigFileModel* tool = Tools::getItem(toolId_);
    return tool ? shortfall() * tool->diamond : 0;
}

void ContainerUpLvElements::showStock() {
    stock_->setNum(Tools::getItemNumById(toolId_), need_);
    // The footer holds either the tick or the buy button, so the former content goes first or the
    // two would pile up.
    footer_->removeAllChildren();
    if (isSatisfied()) {
        ui::addPicture(footer_, "90052.png", kTickAt, kTickScale);
        return;
    }
    Node* buy = ui::addNode(footer_, kBuyAt);
    buy->setTag(kBuyTag);
    NineSlice* plate = ui::addSlice(buy, "ui_hd_2053.png", kBuySize);
    plate->setName(format("buy%d", toolId_));
    ui::addPicture(buy, "ui_hd_2054_0.png", kPlusAt);
    Node* badge = ui::addNode(buy, kBadgeAt);
    ui::addSlice(badge, "ui_hd_2053.png", kBadgeSize);
    ui::addLabel(badge, std::to_string(cost()), {}, kCostStyle);
    ui::addPicture(badge, "2019.png", kDiamondAt, kDiamondScale);
    // The plate takes the tap, while the whole buy node, with plus sign and price, is named as its
    // visual.
    ui::onTap(plate, [this] { buyShortfall(); }, {.visual = buy});
}

void ContainerUpLvElements::buyShortfall() {
    // A second tap before the answer would buy the same shortfall twice.
    if (buying_ || !Tools::detecionDiamonds(cost())) return;
    buying_ = true;
    trade::server().sendBuyUpgradeTool(toolId_, shortfall());
}

void ContainerUpLvElements::eventFunction(const Event& event) {
    // The event reaches the elements of other tools too; the number at the start of its text says
    // which tool was bought.
    if (leadingInt(event.text()) != toolId_) return;
    buying_ = false;
    // Once a buy has come back, the whole count reads in white.
    stock_->removeFromParent();
    // The 0 is a placeholder, as showStock puts in the real stock right after. stock_ has to point
    // to the new label before that call.
    stock_ = add(HaveNeedLabel::create(0, need_, kBoughtStockStyle, colors::kWhite), kStockAt);
    showStock();
    if (isSatisfied()) customEvents().dispatch(events::kUpdateContainerUpLvPanel);
}
