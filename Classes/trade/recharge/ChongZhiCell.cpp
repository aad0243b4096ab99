/*
 * Shows one product of the recharge panel and starts its purchase. A cell remembers just a page
 * and a position, and row() finds the product from them each time, so the same cell can be filled
 * again with another product. Diamond packs are bought with money through the payment functions;
 * coin packs are bought with diamonds, after a question, by buyCoins. The result of a payment
 * comes back through setRechargeResult, which needs no particular cell.
 */
#include "trade/recharge/ChongZhiCell.h"

#include "component/BackLabel.h"
#include "component/LeftCellOne.h"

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
constexpr Point kContentAt{132, 108};
constexpr Size kBackSize{262, 212};
constexpr Point kPictureAt{4, 30};
constexpr Point kNamePlateAt{0, -45};
constexpr ui::TextStyle kNameStyle = ui::style(kTextFont, 16, ui::palette(5));
constexpr Point kRibbonAt{-94, 70};
constexpr Point kGiftBoxAt{100, 78};
constexpr Color kFooterColor{82, 80, 67};
constexpr Point kAmountRowAt{18, -33};
constexpr int kAmountRowWidth = 140;
constexpr Point kAmountAt{-75, -47};
constexpr ui::TextStyle kAmountStyle = ui::style(kTextFont, 18, kFooterColor).anchored(anchor::kLeft).narrowed(89);
constexpr Point kUnitAt{-88, -80};
// Centred on its place: a unit of up to 56 px ends before the amount begins.
constexpr ui::TextStyle kUnitStyle = ui::style(kTextFont, 18, kFooterColor);
constexpr Point kPricePlateAt{75, -78};
constexpr float kPricePlateWidth = 86;
constexpr float kCoinPackPriceX = 16;
constexpr float kCoinPackPriceWidth = 58;
constexpr float kDiamondX = 30;
constexpr float kDiamondScale = 0.4f;
constexpr float kMoneyPriceX = 30;
constexpr float kMoneyPriceWidth = 82;
constexpr ui::TextStyle kPriceStyle = ui::style(kTextFont, 24, colors::kWhite).anchored(anchor::kRight);
}  // namespace

// One shared object, made at the first call. Neither init nor initUI is run on it here, so it has
// no content to fill; setRechargeResult works on it because that method uses no members.
ChongZhiCell* ChongZhiCell::getInstance() {
    static ChongZhiCell receiver;
    return &receiver;
}

bool ChongZhiCell::init(ChongZhiPanel* panel) {
    panel_ = panel;
    return true;
}

// Must run before setData, which empties and fills content_. The background stays outside
// content_, so it and its tap handler outlive each refill.
void ChongZhiCell::initUI() {
    Node* holder = ui::addNode(this, kContentAt);
    back_ = ui::addSlice(holder, "ui_hd_1052.jpg", kBackSize);
    ui::onTap(back_, [this] { queren(); }, {.scale = 1, .visual = holder});
    content_ = ui::addNode(holder);
}

// Gives null for a position outside the page's list. A negative position is covered too, as the
// cast turns it into a huge number.
const ChongZhiData* ChongZhiCell::row() const {
    const auto& products = ChongZhiPanel::productsOf(page_);
    return static_cast<size_t>(position_) < products.size() ? &products[position_] : nullptr;
}

void ChongZhiCell::setData(int page, int position) {
    page_ = page;
    position_ = position;
    content_->removeAllChildren();
    const ChongZhiData* product = row();
    // A cell past the end of the list is hidden and left empty, and takesTaps then refuses its
    // taps.
    setVisible(product != nullptr);
    if (!product) return;
    back_->setName(format("product%d", position));
    ui::addPicture(content_, format(page == ChongZhiPanel::kCoinPage ? "cQian%d.png" : "cZuan%d.png", position),
                   kPictureAt);
    addPrice(*product);
    if (page == ChongZhiPanel::kDiamondPage) addGiftBox();
    Sprite* plate = ui::addPicture(content_, "ui_hd_2061.png", kNamePlateAt);
    // Keeps the name plate above the product's picture.
    plate->setZOrder(1);
    ui::addLabel(plate, product->sname, plate->getContentSize().center(), kNameStyle);
}

// The amount and its unit, apart; the price on its plate.
void ChongZhiCell::addPrice(const ChongZhiData& product) {
    const bool coins = page_ == ChongZhiPanel::kCoinPage;
    const int amount = coins ? product.getNumByLv(rechargeRules::packAtPosition(position_)) : product.number;
    // A chip of which only the figure shows.
    auto* row = content_->add(LeftCellOne::create(), kAmountRowAt);
    row->setAll(coins ? "2020.png" : "2019.png", kAmountRowWidth, "ui_hd_2074.png");
    row->background->setVisible(false);
    row->icon->setVisible(false);
    ui::applyStyle(row->valueLabel, kAmountStyle);
    row->valueLabel->setPosition(kAmountAt);
    row->valueLabel->setString(std::to_string(amount));
    ui::addText(content_, coins ? "jingbix" : "zuanshix", kUnitAt, kUnitStyle);
    auto* plate = content_->add(BackLabel::create(), kPricePlateAt);
    plate->setAll(kPricePlateWidth, "ui_hd_2053.png", kPriceStyle.size);
    ui::applyStyle(plate->label, kPriceStyle);
    if (coins) {
        plate->label->setString(std::to_string(product.number));
        plate->label->setPositionX(kCoinPackPriceX);
        // Narrower than a money price, to leave room for the diamond picture on the same plate.
        plate->label->setMaxWidth(kCoinPackPriceWidth);
        ui::addPicture(plate, "2019.png", {kDiamondX, 0}, kDiamondScale);
    } else {
        plate->label->setString(format("%d%s", product.rmb, ui::text("yuan")));
        plate->label->setPositionX(kMoneyPriceX);
        plate->label->setMaxWidth(kMoneyPriceWidth);
    }
}

void ChongZhiCell::addGiftBox() {
    const int gift = rechargeRules::giftAtPosition(position_);
    // A negative gift index means that this position has no gift; a gift already received is no
    // longer offered either.
    if (gift < 0 || Gifts::isReceived(gift)) return;
    ui::addPicture(content_, "ui_hd_2064.png", kRibbonAt);
    Sprite* box = ui::addPicture(content_, "ui_gift_box.png", kGiftBoxAt);
    box->setName(format("gift%d", gift));
    ui::onTap(box, [this] { giftClick(); }, {.scale = 1.1f});
}

// The panel can block all its cells at once through tapsBlocked. Callers rely on this test before
// they dereference row().
bool ChongZhiCell::takesTaps() const { return panel_ && !panel_->tapsBlocked && isVisible() && row(); }

void ChongZhiCell::queren() {
    if (!takesTaps()) return;
    // Diamond packs go straight to payment without the question that coin packs get.
    if (page_ == ChongZhiPanel::kDiamondPage) return clickFun(1);
    const ChongZhiData& pack = *row();
    // Tested before the question opens, so a player short of diamonds is not asked to confirm.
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

// Uses no state of a cell, so it still buys the confirmed pack if the cell has since been
// refilled. The position must be valid for coinPacks, as it is not checked here.
void ChongZhiCell::buyCoins(ChongZhiPanel* panel, int position) {
    const ChongZhiData& pack = trade::player().coinPacks[position];
    // Tested again, as diamonds may have been spent while the question was open.
    if (!Tools::detecionDiamonds(pack.number, panel, true)) return;
    // The position on the page and the pack's own index can differ: the first picks the product,
    // the second sets the coins and is what the server receives.
    const int packIndex = rechargeRules::packAtPosition(position);
    const int coins = pack.getNumByLv(packIndex);
    trade::server().sendBuyCoinPack(packIndex);
    // Both balances change at once without waiting for the server's answer, using the same price
    // and coin amount that the question showed unless the data changed meanwhile.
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
