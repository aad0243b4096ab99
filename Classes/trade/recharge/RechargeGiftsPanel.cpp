/*
 * Presents the first-purchase gift packs side by side, with a button that leads to the recharge
 * shop. init joins the fixed names and prices with the player's flags and the table of contents,
 * all matched by pack index, and gives each set to a Gifts node. The panel sells nothing itself,
 * and the packs show the flags as they were when it was built.
 */
#include "trade/recharge/RechargeGiftsPanel.h"

#include "component/Button1.h"

#include "data/PlayerDataManager.h"
#include "trade/common/TradeSupport.h"
#include "trade/recharge/ChongZhiPanel.h"
#include "trade/recharge/Gifts.h"

namespace {
constexpr Size kPanelSize{867, 576};  // 9-slice "ui_hd_1041_1.png"
constexpr Point kCloseAt{433, 272};
constexpr float kTopY = 288;
// For a header 100 high the middle lies at 288 - 50 + 20 = 258, so its upper edge rises 20 above
// the panel's top.
constexpr float kHeaderDrop = 20;  // the header's middle, below the top by half its height less this
constexpr float kTitleDrop = 18;
constexpr ui::TextStyle kTitleStyle = ui::style(kTextFont, 24, ui::palette(5));
constexpr float kButtonDrop = 256;  // the button's top, below the middle
constexpr ui::TextStyle kButtonStyle = ui::style(kTextFont, 24, colors::kWhite);
constexpr float kButtonLabelScale = 2;
constexpr Point kTipAt{-32, -213};
constexpr ui::TextStyle kTipStyle = ui::style(kTextFont, 20, {155, 152, 130});
constexpr float kPackStep = 249;
constexpr Point kFirstPackAt{-253, 177};
constexpr Point kBulbAt{-326, 268};
// The three packs: their names and their prices in yuan.
constexpr const char* kPackNames[Gifts::kCount] = {"yidaizuanshilibao", "yihezuanshilibao", "yixiangzuanshilibao"};
// The order must match the names above, the player's flags and the award table, since one index
// reads all four.
constexpr int kPackPrices[Gifts::kCount] = {48, 98, 518};
constexpr Point kFigureAt{402, -199};
}  // namespace

bool RechargeGiftsPanel::init() {
    closeOnOutsideTouch = false;
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    addNineSlice("ui_hd_1041_1.png", kPanelSize);
    addCloseButton(kCloseAt);
    const Size header = picture("ui_hd_1053.png").size;
    const float headerY = kTopY - header.height / 2 + kHeaderDrop;
    // The header is a picture and its mirror image, each moved by half its width so that they meet
    // in the middle.
    ui::addPicture(this, "ui_hd_1053.png", {-header.width / 2, headerY});
    trade::addMirrored(this, "ui_hd_1053.png", {header.width / 2, headerY});
    ui::addText(this, "chongzhisonghaoli", {0, kTopY - header.height / 2 + kTitleDrop}, kTitleStyle);

    const Size button = picture("ui_hd_2026_2.png").size;
    // Half the height is taken off so that the top edge stays at y -256 whatever the picture's
    // size: a button 60 high has its middle at -286.
    Button1* recharge =
        ui::addGreyButton(this, "ui_hd_2026_2.png", {0, -button.height / 2 - kButtonDrop}, [this] { rechargeNow(); });
    recharge->setName("lijichongzhi");
    recharge->label = ui::addText(recharge, "lijichongzhi", {}, kButtonStyle);
    recharge->label->setScale(kButtonLabelScale);
    recharge->label->setZOrder(1);
    ui::addText(this, "lijichongzhitip", kTipAt, kTipStyle);
    const PlayerDataManager& player = trade::player();
    const auto& flags = player.firstRecharge.gifts;
    // The packs stand at x -253, -4 and 245. The flags may also be fewer than the packs, so each
    // index is checked before it is read.
    for (size_t i = 0; i < Gifts::kCount; ++i) {
        // A table short of packs leaves the missing ones empty.
        std::vector<RechargeAwardData> contents =
            i < player.rechargeAwards.size() ? player.rechargeAwards[i] : std::vector<RechargeAwardData>{};
        add(Gifts::create(ui::text(kPackNames[i]), kPackPrices[i], i < flags.size() ? flags[i] : "",
                          std::move(contents)),
            kFirstPackAt + Point{kPackStep * static_cast<float>(i), 0});
    }
    ui::addPicture(this, "ui_hd_1055.png", kBulbAt);
    ui::addPicture(this, "ui_gift_vonna.png", kFigureAt);
    return true;
}

// Opens a new shop on the page held in page_; this function does not close the gift panel itself.
void RechargeGiftsPanel::rechargeNow() {
    CommonTools::playSoundEffect("tap_open.mp3");
    ChongZhiPanel::open(page_);
}
