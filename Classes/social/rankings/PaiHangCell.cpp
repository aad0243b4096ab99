/*
 * Draws one line of a ranking: setAll builds the nodes once, and setData refills them whenever the
 * cell is given another line. All the backs exist from the start and one is shown at a time, so a
 * reused cell only switches visibility. A tap on a list row leads to the farm of the playerId_
 * that setData stored last.
 */
#include "social/rankings/PaiHangCell.h"

#include "component/LeftCellOne.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"

namespace {
constexpr int kPodiumPlaces = 3;
constexpr float kPlaceWidth = 70;
constexpr int kThirdBack = 3;
// By place: any other, first, second, third; then the player's own line.
constexpr const char* kBacks[] = {"ui_hd_2024_0.png", "ui_hd_2024_1.png", "ui_hd_2024_2.png", "ui_hd_2024_3.png",
                                  "ui_hd_2024_4.png"};
constexpr const char* kBadges[] = {"ui_hd_2023_0.png", "ui_hd_2023_1.png", "ui_hd_2023_2.png", "ui_hd_2023_3.png"};
constexpr int kOwnBack = 4;
// Must agree with the level at which PaiHangPanel adds the balloon's tab, since a cell knows only
// the tab's position: tab 1 is the balloon from level 17 on and the decoration below it.
constexpr int kBalloonTabLevel = 17;  // below it the second tab is the decoration's
constexpr ui::TextStyle kName =
    ui::style(kTextFont, 28, colors::kBlack).outlined(colors::kBlack, 1).anchored(anchor::kLeft);
constexpr ui::TextStyle kPlace = ui::style(kBoldFont, 28, colors::kWhite).outlined(colors::kBlack, 1);

const char* pointsPicture(int tab) {
    if (tab == 0) return "ui_hd_2025_1.png";
    if (tab == 1 && PlayerDataManager::getInstance()->level >= kBalloonTabLevel) return "90086.png";
    return "ui_decorate.png";
}
}  // namespace

void PaiHangCell::setAll(bool listRow) {
    Node* content = content_ = ui::addNode(this, {425, 35});
    for (int i = 0; i < std::ssize(kBacks); ++i) {
        backs_[i] = ui::addSlice(content, kBacks[i], {805, 65});
        backs_[i]->setVisible(false);
    }
    name_ = ui::addLabel(content, "", {-307, 0}, kName);
    level_ = addChip(content, "ui_hd_2025_0.png", 120, {-2, 0}, -40)->valueLabel;
    LeftCellOne* points = addChip(content, "ui_hd_2025_1.png", 290, {243, 0}, -126);
    pointsIcon_ = points->icon;
    points_ = points->valueLabel;
    points_->setAnchorPoint(anchor::kRight);
    points_->setAlignment(Align::Right);
    points_->setPositionX(110);
    badge_ = ui::addPicture(content, "ui_hd_2023_0.png", {-362, 0});
    place_ = ui::addLabel(badge_, "", badge_->getContentSize().center(), kPlace);
    if (listRow) {
        // Each back takes the tap, because which of them is visible changes with the line.
        for (NineSlice* back : backs_)
            ui::onTap(back, [this] { onClickFun(); }, {.scale = 1.03f, .swallows = false, .visual = content});
    } else {
        CommonTools::zheDang(backs_[kThirdBack]);
    }
}

LeftCellOne* PaiHangCell::addChip(Node* content, std::string_view icon, int width, Point at, float iconX) {
    auto* chip = content->add(LeftCellOne::create(), at);
    chip->fontSize = 25;
    chip->setAll(icon, width, "ui_hd_2022.png");
    chip->icon->setPositionX(iconX);
    return chip;
}

void PaiHangCell::setData(const PaiHangData& line, bool own, int tab) {
    // Place 2 gives medal 2 in the list but 0 on the player's own line, which has a back of its
    // own; place 7 gives 0 on both. The result indexes kBacks and kBadges, so it must stay within
    // 0 to 3.
    const int medal = !own && line.place >= 1 && line.place <= kPodiumPlaces ? line.place : 0;
    playerId_ = line.playerId;
    content_->setScale(1);  // a row that left the view while pressed comes back at its size
    for (NineSlice* back : backs_) back->setVisible(false);
    backs_[own ? kOwnBack : medal]->setVisible(true);
    badge_->setPicture(kBadges[medal]);
    place_->setString(std::to_string(line.place));
    // A reused cell may still be squeezed from a wider number, so the scale is reset first. A
    // width of 100 is then scaled by 70 / 100 = 0.7, and one up to 70 stays at 1.
    place_->setScaleX(1);
    const float placeWidth = place_->getContentSize().width;
    if (placeWidth > kPlaceWidth) place_->setScaleX(kPlaceWidth / placeWidth);
    name_->setString(line.name);
    level_->setString(std::to_string(line.level));
    points_->setString(std::to_string(line.points));
    pointsIcon_->setPicture(pointsPicture(tab));
}

void PaiHangCell::onClickFun() const {
    auto* player = PlayerDataManager::getInstance();
    if (playerId_ != player->playerId) player->gotoPlayerHome(playerId_);
}
