#include "trade/recharge/LimitBuyPanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/CountdownLabel.h"
#include "component/ItemBase.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "data/Tools.h"
#include "hud/GameUILayer.h"
#include "map/actions/OperateDataController.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiPanel.h"

namespace {
constexpr Size kPanelSize{760, 400};
constexpr size_t kGoodsCount = 3;
constexpr float kGoodsStep = 178;
constexpr float kFooterY = -142;
constexpr ui::TextStyle kTimeStyle{.size = 25, .color = {123, 73, 82}, .anchor = anchor::kLeft};

LimitOffer& offer() { return trade::player().limitOffer; }

// The offer counts in hours however long it runs, and shows the two largest units that are not 0.
std::string timeLeftText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    if (hours > 0) return format("%d%s%d%s", hours, ui::text("hour"), minutes, ui::text("minute"));
    if (minutes > 0) return format("%d%s%d%s", minutes, ui::text("minute"), seconds % 60, ui::text("second"));
    return format("%d%s", seconds, ui::text("second"));
}
}  // namespace

bool LimitBuyPanel::init() {
    addFrame();
    const std::vector<int> ids = splitInts(offer().itemIds);
    const std::vector<int> counts = splitInts(offer().counts);
    const std::vector<int> prices = splitInts(offer().prices);
    for (size_t i = 0; i < std::min({kGoodsCount, ids.size(), counts.size(), prices.size()}); ++i) {
        Node* node = add(createItem(ids[i], counts[i], prices[i]), {static_cast<float>(i) * kGoodsStep - 272, 10});
        goods_.push_back({{ids[i], counts[i]}, node});
    }
    addPrices(prices.size() > kGoodsCount ? prices[kGoodsCount] : 0);
    buyButton_ = ui::addGreyButton(
        this, "ui_hd_2026_2.png", {240, kFooterY}, [this] { buyNow(); }, "lijigoumai", 24);
    // The panel counts its own copy of the time left; with none left it closes in the next frame.
    buyButton_->setEnabled(offer().seconds > 0);
    countdown_->countDown(offer().seconds);
    return true;
}

void LimitBuyPanel::addFrame() {
    initFramed(kPanelSize, "xianshiyouhui");
    for (float x : {-183.f, -5.f}) ui::addPicture(this, "ui_hd_2017.png", {x, 10}, 0.75f);
    ui::addPicture(this, "ui_hd_2018.png", {178, 10}, 0.75f);
    ui::addPicture(this, "ui_hd_2019.png", {278, 78});
    ui::addPicture(this, "ui_hd_2.png", {-325, kFooterY});
    const Label* caption = ui::addText(this, "retime", {-295, kFooterY}, kTimeStyle);
    countdown_ = add(CountdownLabel::create(kTimeStyle), {caption->getBoundingBox().maxX() + 10, kFooterY});
    countdown_->formatter = [](int left) { return left > 0 ? timeLeftText(left) : ui::text("tomserviceover"); };
    countdown_->onTick = [this](int left) { remainTime(left); };
}

void LimitBuyPanel::addPrices(int undiscounted) {
    diamondIcon_ = ui::addPicture(this, "2019.png", {240, 0}, 0.6f);
    ui::addLabel(this, std::to_string(offer().price), {272, 0}, ui::bold(36, anchor::kLeft))->setMaxWidth(80);
    ui::addText(this, "yuanjia", {236, -52}, {.size = 18});
    ui::addPicture(this, "2019.png", {274, -52}, 0.3f);
    ui::addLabel(this, std::to_string(undiscounted), {292, -52}, {.size = 20, .anchor = anchor::kLeft, .maxWidth = 50});
    ui::addPicture(this, "ui_1003.png", {296, -52}, 0.5f);
}

Node* LimitBuyPanel::createItem(int itemId, int count, int price) {
    Node* node = Node::create();
    ui::addPicture(node, "ui_hd_1074.png");
    trade::addIcon(node, itemId, {0, 30}, ModelId::isDecoration(itemId) ? TipsStyle::Decoration : TipsStyle::Plain);
    ui::addLabel(node, format("X%d", count), {0, -33}, {.size = 22, .color = trade::kFigure, .font = kBoldFont});
    ui::addPrice(node, MoneyType::kDiamonds, price, {0, -72}, 21);
    return node;
}

void LimitBuyPanel::remainTime(int secondsLeft) {
    if (secondsLeft > 0) return;
    buyButton_->setEnabled(false);
    closePanel();
}

void LimitBuyPanel::buyNow() {
    const int price = offer().price;
    if (trade::player().diamonds < price) {
        CommonTools::playSoundEffect("tap_open.mp3");
        return ChongZhiPanel::open(ChongZhiPanel::kDiamondPage);
    }
    GameUILayer* hud = GameUILayer::current();
    if (!hud) return;
    float lift = 0;
    for (const auto& [item, node] : goods_) {
        if (ModelId::isDecoration(item.id)) {
            hud->getItemEffect(item.id, item.count, node->getWorldPosition() + Point{0, lift}, true);
        } else {
            OperateDataController::getInstance()->playerIncreaseItem(item.id, item.count, node->getWorldPosition());
        }
        lift += 30;
    }
    analytics::onPurchase("Limit time ad item", 1, price);
    trade::server().buyLimit();
    trade::pay(ItemId::kDiamond, -price, diamondIcon_->getWorldPosition());
    offer().state = 0;
    offer().seconds = 0;
    hud->initLimitBtn();
    closePanel();
}
