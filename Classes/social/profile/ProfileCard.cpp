/*
 * Draws what the two kinds of card share, the frame and the statistics box, and derives a star
 * sign from a birthday. Each card passes in its own panel and record.
 */
#include "social/profile/ProfileCard.h"

#include "component/BackLabel1.h"
#include "component/Panel.h"
#include "data/records/PlayerRecords.h"
#include "social/SocialUi.h"

namespace profile {
namespace {
constexpr Size kCardSize{867, 576};
constexpr int kMonths = 12;

struct Statistic {
    const char* key;
    float captionX;
    const char* icon;
    int PlayerProfile::*value;
};
// One entry makes one row, and the member pointer picks its figure. Rows start at 115 and step
// down by 58, which puts the fifth at -117; a sixth would need more room.
constexpr Statistic kStatistics[] = {
    {"moneydatainfo", -157, "ui_hd_2004.png", &PlayerProfile::money},
    {"decoratedatainfo", -132, "ui_hd_2005.png", &PlayerProfile::decoration},
    {"dingdandatainfo", -58, "ui_hd_2006.png", &PlayerProfile::orders},
    {"guestdatainfo", -58, "ui_hd_2007.png", &PlayerProfile::guests},
    {"shopdatainfo", -58, "ui_hd_2008.png", &PlayerProfile::shop},
};

}  // namespace

void addStatistics(Node* panel, const PlayerProfile& shown) {
    Node* box = ui::addNode(panel, {115, -111});
    ui::addSlice(box, "ui_hd_39.png", {584, 315});
    const Color color = CommonTools::getColor(2);
    float y = 115;
    for (const Statistic& statistic : kStatistics) {
        auto* row = box->add(BackLabel1::create(), {0, y});
        row->addBackSprite("ui_hd_2022.png", {540, 38});
        row->addLabel(ui::text(statistic.key), {statistic.captionX, 0}, 23, kTextFont, color);
        row->addRightLabel(std::to_string(shown.*statistic.value), 18, kBoldFont, color, Align::Right);
        row->addSprite(statistic.icon, {-258, 0});
        y -= 58;
    }
}

std::optional<int> starSignOf(int month, int day) {
    // The day on which sign month - 1 begins; earlier days belong to the sign before. 20 January
    // gives 0, 19 January (1 + 12 - 2) % 12 = 11, and 5 March 1. The day itself is not checked.
    constexpr int kSignBegins[kMonths] = {20, 19, 21, 20, 21, 22, 23, 23, 23, 24, 23, 22};
    if (month < 1 || month > kMonths) return std::nullopt;
    return day >= kSignBegins[month - 1] ? month - 1 : (month + kMonths - 2) % kMonths;
}

// Sets backNode, which HeadPortrait::init hands to touchCallBack, so this call has to come before
// that one.
void addCard(Panel* panel) {
    panel->backNode = social::addBack(panel, "ui_hd_1041.png", kCardSize);
    ui::addText(panel, "playerinfo", {0, 264}, ui::style(kTextFont, 26, ui::palette(0)));
    social::addCloseButton(panel, {424, 281});
}

}  // namespace profile
