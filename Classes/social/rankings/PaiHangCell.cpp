#include "social/rankings/PaiHangCell.h"

#include "component/Ui.h"
#include "data/PlayerDataManager.h"

namespace {
constexpr int kPodiumPlaces = 3;
constexpr Size kIconBox{48, 48};
// By place: any other, first, second, third; then the player's own line.
constexpr const char* kBacks[] = {"ui_hd_2024_0.png", "ui_hd_2024_1.png", "ui_hd_2024_2.png", "ui_hd_2024_3.png",
                                  "ui_hd_2024_4.png"};
constexpr const char* kBadges[] = {"ui_hd_2023_0.png", "ui_hd_2023_1.png", "ui_hd_2023_2.png", "ui_hd_2023_3.png"};
constexpr int kOwnBack = 4;
}  // namespace

void PaiHangCell::setAll(bool listRow) {
    Node* content = ui::addNode(this, {425, 35});
    back_ = ui::addSlice(content, "ui_hd_2024_0.png", {805, 65});
    badge_ = ui::addPicture(content, "ui_hd_2023_0.png", {-362, 0});
    place_ = ui::addLabel(content, "", {-362, 0}, ui::bold(28));
    place_->setMaxWidth(70);
    name_ = ui::addLabel(content, "", {-315, 0}, {.size = 28, .anchor = anchor::kLeft, .maxWidth = 235});

    ui::addSlice(content, "ui_hd_2022.png", {120, 38}, {-2, 0});
    ui::addPicture(content, "ui_hd_2025_0.png", {-42, 0});
    level_ = ui::addLabel(content, "", {14, 0}, ui::bold(25));
    ui::addSlice(content, "ui_hd_2022.png", {290, 38}, {243, 0});
    pointsIcon_ = content->add(Sprite::create(), {117, 0});
    points_ = ui::addLabel(content, "", {370, 0}, ui::bold(25, anchor::kRight));
    if (listRow) {
        ui::onTap(back_, [this] { onClickFun(); }, {.scale = 1.03f, .swallows = false, .visual = content});
    } else {
        CommonTools::zheDang(back_);
    }
}

void PaiHangCell::setData(const PaiHangData& line, bool own, std::string_view pointsIcon) {
    const int medal = !own && line.place >= 1 && line.place <= kPodiumPlaces ? line.place : 0;
    playerId_ = line.playerId;
    back_->setPicture(kBacks[own ? kOwnBack : medal]);
    badge_->setPicture(kBadges[medal]);
    place_->setString(std::to_string(line.place));
    name_->setString(line.name);
    level_->setString(std::to_string(line.level));
    points_->setString(std::to_string(line.points));
    pointsIcon_->setPicture(pointsIcon);
    pointsIcon_->setScale(1);
    CommonTools::setSpriteMinSize(pointsIcon_, kIconBox);
}

void PaiHangCell::onClickFun() const {
    auto* player = PlayerDataManager::getInstance();
    if (playerId_ != player->playerId) player->gotoPlayerHome(playerId_);
}
