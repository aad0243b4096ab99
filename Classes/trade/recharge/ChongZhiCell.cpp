#include "trade/recharge/ChongZhiCell.h"

#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/Gifts.h"
#include "trade/recharge/Payment.h"
#include "trade/recharge/QueRenPanel.h"
#include "trade/recharge/RechargeGiftsPanel.h"
#include "trade/recharge/RechargeRules.h"
#include "trade/recharge/ShoppingNews.h"

namespace {
constexpr Point kContentAt{132, 128};
constexpr Size kBackSize{262, 212};
constexpr float kFooterY = -80;
}  // namespace

ChongZhiCell* ChongZhiCell::getInstance() {
    static ChongZhiCell receiver;
    return &receiver;
}

bool ChongZhiCell::init(ChongZhiPanel* panel) {
    panel_ = panel;
    return true;
}

void ChongZhiCell::initUI() {
    Node* holder = ui::addNode(this, kContentAt);
    back_ = ui::addSlice(holder, "ui_hd_1052.jpg", kBackSize);
    ui::onTap(back_, [this] { queren(); }, {.scale = 0.97f, .visual = holder});
    content_ = ui::addNode(holder);
}

const ChongZhiData* ChongZhiCell::row() const {
    const auto& products = ChongZhiPanel::productsOf(page_);
    return static_cast<size_t>(position_) < products.size() ? &products[position_] : nullptr;
}

void ChongZhiCell::setData(int page, int position) {
    page_ = page;
    position_ = position;
    content_->removeAllChildren();
    const ChongZhiData* product = row();
    setVisible(product != nullptr);
    if (!product) return;
    back_->setName(format("product%d", position));
    ui::addPicture(content_, format(page == ChongZhiPanel::kCoinPage ? "cQian%d.png" : "cZuan%d.png", position),
                   {4, 34});
    ui::addPicture(content_, "ui_hd_2061.png", {0, -42});
    ui::addLabel(content_, product->sname, {0, -41}, ui::bold(18))->setMaxWidth(200);
    addPrice(*product);
    if (page == ChongZhiPanel::kDiamondPage) addGiftBox();
}

void ChongZhiCell::addPrice(const ChongZhiData& product) {
    const bool coins = page_ == ChongZhiPanel::kCoinPage;
    const int amount = coins ? product.getNumByLv(rechargeRules::packAtPosition(position_)) : product.number;
    ui::addLabel(content_, format("%d %s", amount, ui::text(coins ? "jingbix" : "zuanshix")), {-118, kFooterY},
                 {.size = 19, .color = {82, 80, 67}, .font = kBoldFont, .anchor = anchor::kLeft, .maxWidth = 135});
    const Point priceAt{72, kFooterY};
    ui::addSlice(content_, "ui_hd_2053.png", {98, 32}, priceAt);
    if (coins) {
        ui::addPrice(content_, MoneyType::kDiamonds, product.number, priceAt, 22);
    } else {
        ui::addLabel(content_, format("%d%s", product.rmb, ui::text("yuan")), priceAt, ui::bold(22))->setMaxWidth(84);
    }
}

void ChongZhiCell::addGiftBox() {
    const int gift = rechargeRules::giftAtPosition(position_);
    if (gift < 0 || Gifts::isReceived(gift)) return;
    ui::addPicture(content_, "ui_hd_2064.png", {-94, 70});
    Sprite* box = ui::addPicture(content_, "ui_gift_box.png", {100, 78});
    box->setName(format("gift%d", gift));
    ui::onTap(box, [this] { giftClick(); }, {.scale = 1.1f});
}

bool ChongZhiCell::takesTaps() const { return panel_ && !panel_->tapsBlocked && isVisible() && row(); }

void ChongZhiCell::queren() {
    if (!takesTaps()) return;
    if (page_ == ChongZhiPanel::kDiamondPage) return clickFun(1);
    const ChongZhiData& pack = *row();
    if (!Tools::detecionDiamonds(pack.number, panel_, true)) return;
    auto* question = QueRenPanel::create();
    const int coins = pack.getNumByLv(rechargeRules::packAtPosition(position_));
    // A refresh may hand this cell another product while the question is open.
    question->setAll(ui::text("niquedinghuanjinbima", pack.number, coins),
                     [panel = panel_, position = position_](int answer) {
                         if (answer != 0 && panel && !panel->tapsBlocked) buyCoins(panel, position);
                     });
    question->openPanel();
}

void ChongZhiCell::clickFun(int answer) {
    if (answer == 0 || !takesTaps()) return;
    page_ == ChongZhiPanel::kCoinPage ? buyCoins(panel_, position_) : payment::start(*row());
}

void ChongZhiCell::buyCoins(ChongZhiPanel* panel, int position) {
    const ChongZhiData& pack = trade::player().coinPacks[position];
    if (!Tools::detecionDiamonds(pack.number, panel, true)) return;
    const int packIndex = rechargeRules::packAtPosition(position);
    const int coins = pack.getNumByLv(packIndex);
    trade::server().sendBuyCoinPack(packIndex);
    trade::player().moneyChangeType(MoneyType::kDiamonds, -pack.number);
    trade::player().moneyChangeType(MoneyType::kCoins, coins);
    auto* news = ShoppingNews::create();
    news->setNum(coins);
    news->openPanel();
}

void ChongZhiCell::giftClick() {
    CommonTools::playSoundEffect("tap_open.mp3");
    auto* gifts = RechargeGiftsPanel::create();
    gifts->setCzType(page_);
    gifts->openPanel();
}

void ChongZhiCell::setRechargeResult(int code) { payment::finish(code); }
