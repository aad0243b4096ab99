/*
 * Pages through the players of the event, five cards at a time. init takes its own copy of the
 * list and shows the first page; the arrows change page_ and have initItem rebuild the cards.
 * page_ counts from 0 and must be changed before initItem, which works out its rows from it.
 */
#include "social/events/HuoDong4.h"

#include "component/Button1.h"
#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"

namespace {
constexpr int kCardsPerPage = 5;
constexpr int kCardsInOneRow = 3;
constexpr ui::TextStyle plain(float size, Color color, std::string_view font = kTextFont) {
    return ui::style(font, size, color);
}

// Up to three cards make one row; of four, two rows of two; of five, three over two.
Point cardPlace(int index, int cards) {
    // Meant for one to five cards. With five, index 3 is past the top row of 3, so it becomes j =
    // 0 in a row of two at x = -120, y = -138; index 4 lands at x = 145. A row of three uses -216,
    // 0 and 216.
    const int inTopRow = cards <= kCardsInOneRow ? cards : cards - 2;
    const bool top = index < inTopRow;
    const int inRow = top ? inTopRow : cards - inTopRow;
    const int j = top ? index : index - inTopRow;
    const float x = inRow == 1 ? 0 : inRow == 2 ? 265.0f * j - 120 : 216.0f * (j - 1);
    return {x, cards <= kCardsInOneRow ? -50.0f : top ? 50.0f : -138.0f};
}
}  // namespace

bool HuoDong4::init() {
    ui::addPicture(this, "ui_hd_35.png", {-180, 182});
    ui::addText(this, "zuiduogongxian1", {13, 182}, plain(24, ui::palette(4)));
    ui::addPicture(this, "ui_hd_35.png", {200, 182});
    ui::addSlice(this, "ui_hd_39.png", {732, 418}, {30, -45});
    cards_ = ui::addNode(this);
    previous_ = addArrow({-344, -50}, {-340, -50}, false, [this] { frontPage(); });
    previous_->setName("previous_page");
    next_ = addArrow({404, -50}, {400, -50}, true, [this] { nextPage(); });
    next_->setName("next_page");
    players_ = PlayerDataManager::getInstance()->activity.players;
    // Comes last because it needs the card holder, the next arrow and the copied list.
    reloadData();
    return true;
}

// The arrow's back, and over it the button that turns the page; both hidden until there is a page to turn to.
Node* HuoDong4::addArrow(Point backAt, Point buttonAt, bool turned, std::function<void()> onTap) {
    Node* holder = ui::addNode(this);
    Sprite* back = ui::addPicture(holder, "ui_hd_2002.png", backAt);
    Button1* button = ui::addGreyButton(holder, "ui_hd_2003.png", buttonAt, std::move(onTap));
    button->pressScale = 1.2f;
    if (turned) {
        back->setRotation(180);
        button->setRotation(180);
    }
    holder->setVisible(false);
    return holder;
}

void HuoDong4::reloadData() {
    // Expects page_ to be 0 and leaves the previous arrow hidden. An empty list gives no cards and
    // no arrow.
    const int rows = static_cast<int>(players_.size());
    initItem(std::min(rows, kCardsPerPage));
    next_->setVisible(rows > kCardsPerPage);
}

void HuoDong4::initItem(int cards) {
    cards_->removeAllChildren();
    for (int j = 0; j < cards; ++j) {
        // On page 1 the third card (j = 2) is row 5 * 1 + 2 = 7 and shows place 8, so places
        // follow the order of the list.
        const int row = kCardsPerPage * page_ + j;
        initItemNode(ui::addNode(cards_, cardPlace(j, cards)), players_[row], row + 1);
    }
}

void HuoDong4::nextPage() {
    // Counts the players after the current page. Of 12, page 0 leaves 7: page 1 shows five and
    // keeps the arrow. The next tap finds 2 left, shows two cards and hides it.
    const int rest = static_cast<int>(players_.size()) - kCardsPerPage * (page_ + 1);
    if (rest <= 0) return;
    previous_->setVisible(true);
    ++page_;
    next_->setVisible(rest > kCardsPerPage);
    initItem(std::min(rest, kCardsPerPage));
    logLine("---------------------page=%d", page_);
}

void HuoDong4::frontPage() {
    if (page_ == 0) return;
    --page_;
    // A page that has another after it is full, so going back needs no count of the rest.
    initItem(kCardsPerPage);
    next_->setVisible(true);
    previous_->setVisible(page_ > 0);
}

void HuoDong4::initItemNode(Node* card, const ActivityPlayerData& row, int place) const {
    Button1* back = card->add(Button1::create());
    back->setAll("ui_hd_1040.png");
    back->setName("ui_hd_1040.png");
    // The id is copied into the callback, so a later tap does not depend on row.
    back->clickCallback = [id = row.playerId] { PlayerDataManager::getInstance()->gotoPlayerHome(id); };
    ui::addPicture(card, row.playerIcon, {-42, -32}, 0.6f)->setAnchorPoint(anchor::kBottomLeft);
    ui::addLabel(card, row.playerName, {0, 65}, plain(16, {229, 240, 234}));
    ui::addLabel(card, row.chengHao, {0, -45}, plain(14, {78, 68, 56}));
    ui::addLabel(card, std::to_string(row.playerNum), {66, -63},
                 plain(14, {255, 254, 239}, kBoldFont).outlined(colors::kBlack, 1).anchored(anchor::kRight));
    Node* badge = ui::addNode(card, {-59, -50});
    badge->setRotation(-30);
    ui::addPicture(badge, "ui_hd_2127_3.png");
    ui::addLabel(badge, ui::text("dinqi", place), {1, -5}, plain(14, colors::kWhite).outlined(colors::kBlack, 1));
}
