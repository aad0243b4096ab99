/*
 * Builds a read-only card from the record in otherPlayer, which must be filled before the card is
 * created, because init reads it just once.
 */
#include "social/profile/FriendHeadPortrait.h"

#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"
#include "social/profile/ProfileCard.h"

// Each call adds three new children, so call it once per row. The plate goes in before the value
// that lies on it.
void LabelNode3::setString(std::string_view caption, std::string_view value) {
    ui::addLabel(this, caption, {-50, 0}, ui::style(kTextFont, 26, ui::palette(0)));
    ui::addSlice(this, "ui_hd_2012.png", profile::kValueSize, {70, 0});
    ui::addLabel(this, value, {70, 0}, ui::style(kTextFont, 26, ui::palette(2)));
}

bool FriendHeadPortrait::init() {
    const OtherPlayerData& owner = PlayerDataManager::getInstance()->otherPlayer;
    profile::addCard(this);
    ui::addSlice(this, "ui_hd_2012.png", profile::kHeadFrameSize, {-268, 148});
    ui::addPicture(this, social::headPicture(owner.headNumber), {-268, 148});
    social::addLevelBadge(this, owner.level, {-340, 218});
    ui::addSlice(this, "ui_hd_1042.png", {541, 122}, {80, 140});
    ui::addLabel(this, owner.signature, {107, 178}, ui::style(kTextFont, 24, profile::kSignatureColor).wrapped(500));

    // The order follows kRowY, whose entry of the same index gives the height: the birthday, at
    // index 2, stands at -87. An owner of sex 1 gets the text under "xingbie1".
    const std::pair<const char*, std::string> rows[] = {
        {"playername", owner.name},
        {"playersex", ui::text(format("xingbie%d", owner.sex))},
        {"playerbrithday", CommonTools::getBrithday(owner.birthMonth, owner.birthDay)},
        {"playerage", std::to_string(owner.age)},
        {"playerstar", ui::text(format("star%d", owner.starSign))},
        {"playerblood", ui::text(format("xuexing%d", owner.bloodType))},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        add(LabelNode3::create(), {-330, profile::kRowY[i]})->setString(ui::text(rows[i].first), rows[i].second);
    }
    profile::addStatistics(this, owner);
    return true;
}
