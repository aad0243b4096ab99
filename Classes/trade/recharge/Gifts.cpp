#include "trade/recharge/Gifts.h"

#include "component/ItemBase.h"
#include "component/SpriteGrey.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "trade/common/TradeSupport.h"

namespace {
struct Pack {
    const char* nameKey;
    int yuan;
};
constexpr Pack kPacks[Gifts::kCount] = {
    {"yidaizuanshilibao", 48}, {"yihezuanshilibao", 98}, {"yixiangzuanshilibao", 518}};
constexpr float kLineStep = 115;
}  // namespace

bool Gifts::isReceived(int index) {
    const auto& flags = trade::player().firstRecharge.gifts;
    return static_cast<size_t>(index) < flags.size() && leadingInt(flags[index]) != 0;
}

bool Gifts::init(int index) {
    Node* frame = ui::addSlice(this, "ui_hd_2059.png", {247, 412}, {0, -166});
    ui::addText(this, kPacks[index].nameKey, {-108, 12}, ui::bold(24, anchor::kLeft));
    ui::addLabel(this, format("%s%d", ui::text("renminbifuhao"), kPacks[index].yuan), {108, 12},
                 ui::bold(22, anchor::kRight));
    const bool received = isReceived(index);
    if (const auto& awards = trade::player().rechargeAwards; static_cast<size_t>(index) < awards.size()) {
        float y = 70;
        for (const RechargeAwardData& award : awards[index]) {
            frame->add(createGift(award.itemId, award.count, received), {68, y});
            y += kLineStep;
        }
    }
    if (received) ui::addPicture(this, "90149.png", {0, -168});
    return true;
}

Node* Gifts::createGift(int itemId, int count, bool received) {
    Node* line = Node::create();
    line->add(SpriteGrey::create("ui_hd_2070.png"))->setDisabled(received);
    ItemBase* icon =
        received ? line->add(ItemBase::create(itemId)) : trade::addIcon(line, itemId, {}, TipsStyle::Plain);
    icon->setBaseScale(0.85f);
    if (received) icon->openDisabled();
    ui::addLabel(line, format("X%d", count), {62, 0},
                 {.size = 25, .color = {120, 119, 110}, .font = kBoldFont, .anchor = anchor::kLeft, .maxWidth = 100});
    return line;
}
