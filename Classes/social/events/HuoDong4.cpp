#include "social/events/HuoDong4.h"

#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"

namespace {
constexpr int kCardsPerPage = 5;
constexpr int kCardsPerRow = 3;

// Up to three cards make one row; of more, the last two go into a second.
Point cardPlace(int index, int cards) {
    const int inTopRow = cards <= kCardsPerRow ? cards : cards - 2;
    const bool top = index < inTopRow;
    const int inRow = top ? inTopRow : 2;
    const float column = (top ? index : index - inTopRow) - (inRow - 1) / 2.0f;
    return {30 + column * (inRow == kCardsPerRow ? 216 : 265), cards <= kCardsPerRow ? -50 : top ? 50 : -138};
}
}  // namespace

bool HuoDong4::init() {
    ui::addPicture(this, "ui_hd_35.png", {-160, 184});
    ui::addText(this, "zuiduogongxian1", {30, 184}, {.size = 24});
    ui::addPicture(this, "ui_hd_35.png", {220, 184})->setFlippedX(true);
    ui::addSlice(this, "ui_hd_39.png", {732, 418}, {30, -45});
    cards_ = ui::addNode(this);
    previous_ = addArrow({-344, -50}, -1);
    next_ = addArrow({404, -50}, 1);
    next_->setRotation(180);
    players_ = PlayerDataManager::getInstance()->activity.players;
    showPage(0);
    return true;
}

Node* HuoDong4::addArrow(Point at, int step) {
    Node* arrow = ui::addPicture(this, "ui_hd_2002.png", at);
    arrow->setName(step > 0 ? "next_page" : "previous_page");
    ui::addPicture(arrow, "ui_hd_2003.png", arrow->getContentSize().center());
    ui::onTap(arrow, [this, step] { showPage(page_ + step); }, {.scale = 1.2f});
    return arrow;
}

void HuoDong4::showPage(int page) {
    page_ = page;
    const int first = page * kCardsPerPage;
    const int rest = static_cast<int>(players_.size()) - first;
    const int cards = std::min(rest, kCardsPerPage);
    previous_->setVisible(page > 0);
    next_->setVisible(rest > kCardsPerPage);
    cards_->removeAllChildren();
    for (int i = 0; i < cards; ++i) initItemNode(ui::addNode(cards_, cardPlace(i, cards)), first + i);
}

void HuoDong4::initItemNode(Node* card, int index) const {
    const ActivityPlayerData& row = players_[index];
    ui::onTap(ui::addPicture(card, "ui_hd_1040.png"),
              [id = row.playerId] { PlayerDataManager::getInstance()->gotoPlayerHome(id); },
              {.scale = 1.05f, .visual = card});
    ui::addPicture(card, row.playerIcon, {0, 8}, 0.6f);
    ui::addLabel(card, row.playerName, {0, 65}, {.size = 16, .color = {229, 240, 234}, .maxWidth = 140});
    ui::addLabel(card, row.chengHao, {0, -43}, {.size = 14, .color = {78, 68, 56}});
    ui::addLabel(card, std::to_string(row.playerNum), {66, -66}, ui::bold(16, anchor::kRight));
    Node* badge = ui::addNode(card, {-59, -50});
    badge->setRotation(-30);
    ui::addPicture(badge, "ui_hd_2127_3.png");
    ui::addLabel(badge, ui::text("dinqi", index + 1), {1, -5}, {.size = 14, .color = colors::kWhite, .outline = 1});
}
