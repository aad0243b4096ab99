/*
 * Draws one gift pack as a column: its name and price at the top, a framed list of its items
 * below, and a stamp across it when its flag reads 1. init stores the values through the setters
 * and then builds the picture from them once, so a setter called later changes nothing on screen.
 * createGift makes the single lines, and isReceived answers from the player's own flags without
 * needing a pack.
 */
#include "trade/recharge/Gifts.h"

#include "component/ItemBase.h"
#include "component/SpriteGrey.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "trade/common/TradeSupport.h"

namespace {
constexpr Point kFrameAt{0, -166};
constexpr Size kFrameSize{247, 412};
constexpr Point kTitleAt{-25, 12};
constexpr ui::TextStyle kTitleStyle = ui::style(kTextFont, 25, ui::palette(5));
constexpr Point kSignAt{64, 11};
constexpr Point kPriceAt{75, 11};
constexpr ui::TextStyle kPriceStyle = ui::style(kBoldFont, 20, ui::palette(5)).anchored(anchor::kLeft).narrowed(42);
constexpr Point kFirstLineAt{60, 80};  // inside the frame
// Lines go upwards from y 80: three stand at 80, 195 and 310 within the frame's height of 412,
// while a fourth would land at 425, above it.
constexpr float kLineStep = 115;
constexpr Point kStampAt{0, -168};
constexpr Point kPlateAt{11, -9};
constexpr Point kIconOnPlateAt{53.5f, 53.5f};
constexpr float kIconScale = 0.85f;
constexpr float kCountGap = 10;
constexpr ui::TextStyle kCountStyle = ui::style(kBoldFont, 25, {120, 119, 110}).narrowed(95);
}  // namespace

// A negative index becomes a huge size_t in the cast, so the one comparison turns away both ends.
// A pack that has no flag counts as not received.
bool Gifts::isReceived(int index) {
    const auto& flags = trade::player().firstRecharge.gifts;
    return static_cast<size_t>(index) < flags.size() && leadingInt(flags[index]) != 0;
}

bool Gifts::init(const std::string& title, int price, const std::string& flag,
                 std::vector<RechargeAwardData> contents) {
    setTitleName(title);
    setMoney(price);
    setGifts(flag);
    setRechargeAwardData(std::move(contents));
    Node* frame = ui::addSlice(this, "ui_hd_2059.png", kFrameSize, kFrameAt);
    ui::addLabel(this, title_, kTitleAt, kTitleStyle);
    ui::addText(this, "renminbifuhao", kSignAt, kPriceStyle);
    ui::addLabel(this, std::to_string(price_), kPriceAt, kPriceStyle);
    // A nonzero value greys the items, but the stamp needs exactly 1.
    const int received = leadingInt(flag_);
    Point at = kFirstLineAt;
    for (const RechargeAwardData& award : contents_) {
        frame->add(createGift(award.itemId, award.count, received != 0), at);
        at.y += kLineStep;
    }
    if (received == 1) ui::addPicture(this, "90149.png", kStampAt);
    return true;
}

Node* Gifts::createGift(int itemId, int count, bool received) {
    Node* line = Node::create();
    auto* plate = line->add(SpriteGrey::create("ui_hd_2070.png"), kPlateAt);
    plate->setDisabled(received);
    // A received item is a bare icon drawn as disabled; otherwise the shared helper adds it with
    // its tips style.
    ItemBase* icon = received ? plate->add(ItemBase::create(itemId), kIconOnPlateAt)
                              : trade::addIcon(plate, itemId, kIconOnPlateAt, TipsStyle::Plain);
    icon->setBaseScale(kIconScale);
    if (received) icon->openDisabled();
    ui::addLabel(line, format("X%d", count), {plate->getContentSize().width + kCountGap, kPlateAt.y}, kCountStyle);
    return line;
}
