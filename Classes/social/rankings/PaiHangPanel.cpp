/*
 * Shows the rankings, among friends or worldwide, with a tab per kind and the player's own line
 * below the list. A change of tab or scope ends in tabChangeFun, which points lines_ at one of the
 * lists in the player's state and either draws it or waits for kPaiHang. Entry 0 of such a list is
 * the player's own line, so the table's rows start at entry 1. The friends' lists are also
 * requested and filled here.
 */
#include "social/rankings/PaiHangPanel.h"

#include "component/Button1.h"
#include "component/MyTabNav.h"
#include "data/EventManager.h"
#include "data/FeatureLevels.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "social/SocialUi.h"
#include "social/WebPage.h"
#include "social/rankings/PaiHangCell.h"

namespace {
constexpr Size kPanelSize{867, 532};
constexpr Rect kList{-424, -180, 848, 420};
constexpr Point kOwnLineAt{-424, -245};
constexpr Color kScopeColor{162, 116, 43};
constexpr float kCloseButtonRaised = 20;
constexpr char kRequestTag[] = "To get FriendRankInfo";

struct Kind {
    const char* tabIcon;
    const char* pointsMember;  // of the friends' page
    int firstLevel;
};
// The index is the kind and also picks the list in the player's rankings, so the order must stay
// that of RankingLists. firstLevel hides a tab; the list behind it is filled all the same.
constexpr Kind kKinds[] = {
    {"button_gold.png", "point1", 0},
    {"button_balloon.png", "point2", 17},
    {"button_decorate.png", "point3", 0},
};

// Sorts by points, then level, so 50 points at level 12 stand above 50 at level 9. Places are
// given before the own line's copy is put in front, which makes each place equal to its index. A
// player who is not among the lines gets a blank front line with place 0, and an empty list stays
// empty.
std::vector<PaiHangData> rank(std::vector<PaiHangData> lines, int ownId) {
    if (lines.empty()) return lines;
    std::ranges::stable_sort(lines, std::greater{},
                             [](const auto& line) { return std::pair(line.points, line.level); });
    for (int i = 0; i < std::ssize(lines); ++i) lines[i].place = i + 1;
    const auto own = std::ranges::find(lines, ownId, &PaiHangData::playerId);
    lines.insert(lines.begin(), own == lines.end() ? PaiHangData{} : PaiHangData{*own});
    return lines;
}
}  // namespace

bool PaiHangPanel::init() {
    requestFriendRanking();
    closeOnOutsideTouch = false;
    offsetX = 35;
    offsetY = -32;
    setSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    addNineSlice("ui_hd_21.png", kPanelSize);
    setCloseBtn();
    closeButton->setPositionY(closeButton->getPositionY() + kCloseButtonRaised);
    // The decoration stands on the frame's upper edge, behind it.
    ui::addPicture(this, "ui_hd_1098.png", {116, 318})->setZOrder(background->getZOrder() - 1);
    worldButton_ = addScopeButton("paihangbangquanqiu", -322, false);
    friendsButton_ = addScopeButton("paihangbanghaoyou", -322 + 102, true);
    addTabs();
    table_ = social::addList(this, this, kList);
    ownLine_ = add(PaiHangCell::create(), kOwnLineAt);
    ownLine_->setAll(false);
    tabChangeFun();
    return true;
}

void PaiHangPanel::requestFriendRanking() {
    auto* player = PlayerDataManager::getInstance();
    const int friends = static_cast<int>(player->friendList.size());
    // A kept count of 0 stands for no usable lists, so it asks even without friends. The new count
    // is stored before the reply, so reopening the panel meanwhile does not ask again.
    if (player->rankedFriendCount != 0 && player->rankedFriendCount == friends) return;
    player->rankedFriendCount = friends;

    // The player's own id goes first, so that rank can find the own line in the page: player 42
    // with ranked friends 70 and 90 asks for 42,70,90.
    std::string ids = std::to_string(player->playerId);
    for (const FriendData& one : player->friendList) {
        if (one.level >= FeatureLevel::kRankings && one.friendId != social::kGuideFarmId)
            ids += format(",%d", one.friendId);
    }
    const std::string path = format("/gm/gameRankf.jsp?server=%s&pids=%s", social::WebPage::serverName(), ids);
    // Bound to the player's state and not to the panel, and the handler uses no member of the
    // panel, so the reply may come after the panel has gone.
    http::get(*player, {social::WebPage::address(path)}, onHttpRequestComplete);
}

void PaiHangPanel::onHttpRequestComplete(const HttpResponse& response) {
    logLine("%s completed", kRequestTag);
    if (response.status >= 0) {
        logLine("response code: %d", response.status);
        logLine("%s", response.body);
        setFriendRankData(response.body);
    }
    if (!response.succeeded) {
        logLine("response failed");
        logLine("error buffer: %s", response.error);
    }
}

void PaiHangPanel::setFriendRankData(const std::string& body) {
    auto* player = PlayerDataManager::getInstance();
    social::WebPage page = social::WebPage::parse(body, "top");
    for (size_t kind = 0; kind < player->friendRankings.size(); ++kind) {
        std::vector<PaiHangData> lines;
        for (auto& row : page.rows) {
            lines.push_back({.name = row["playerName"],
                             .level = leadingInt(row["level"]),
                             .points = leadingInt(row[kKinds[kind].pointsMember]),
                             .playerId = leadingInt(row["id"])});
        }
        player->friendRankings[kind] = rank(std::move(lines), player->playerId);
    }
    if (page.rows.empty()) player->rankedFriendCount = 0;
}

Button1* PaiHangPanel::addScopeButton(std::string_view key, float x, bool friends) {
    auto* button = add(Button1::create(), {x, 288});
    button->setName(key);
    button->setFileName("ui_hd_2034_1.png", {}, "ui_hd_2034_0.png");
    button->setLabel(ui::text(key), 22, kScopeColor);
    button->clickCallback = [this, friends] {
        amongFriends_ = friends;
        tabChangeFun();
    };
    return button;
}

void PaiHangPanel::addTabs() {
    tabs_ = add(MyTabNav::create(), {-465, 157});
    tabs_->tabStep = 82;
    for (int kind = 0; kind < std::ssize(kKinds); ++kind) {
        // A skipped kind shifts the tabs after it: below level 17 kindOfTab_ is {0, 2}, so tab 1
        // is the decoration; from 17 on it is {0, 1, 2}.
        if (PlayerDataManager::getInstance()->level < kKinds[kind].firstLevel) continue;
        tabs_->addMyTab(kKinds[kind].tabIcon);
        kindOfTab_.push_back(kind);
    }
    tabs_->tabChanged = [this] { tabChangeFun(); };
}

void PaiHangPanel::tabChangeFun() {
    tabs_->resetAll();
    if (noData_) noData_->setString("");
    auto* player = PlayerDataManager::getInstance();
    // The bar chooses its first tab a frame after it is built; until then the coins show.
    const int tab = tabs_->currentIndex;
    kind_ = tab >= 0 && tab < std::ssize(kindOfTab_) ? kindOfTab_[tab] : 0;
    // Points at the vector itself, which setFriendRankData assigns to in place, so the pointer
    // stays good when new lines arrive.
    lines_ = &(amongFriends_ ? player->friendRankings : player->worldRankings)[kind_];
    if (amongFriends_ && lines_->empty()) friendRankNoData();
    worldButton_->setToggle(!amongFriends_);
    friendsButton_->setToggle(amongFriends_);
    table_->stopScrolling();
    if (!lines_->empty()) return refresh();
    // Only an empty worldwide list gets here, as friendRankNoData has put a line into an empty
    // friends' list.
    listen(events::kPaiHang, [this] { refresh(); });
}

// A friends' ranking with nobody in it shows one empty own line and says so.
void PaiHangPanel::friendRankNoData() {
    lines_->push_back({.name = " "});
    // Brown, as white letters would vanish on the light back.
    if (!noData_) noData_ = ui::addLabel(this, "", {}, ui::style(kTextFont, 34, ui::kBrown));
    noData_->setString(ui::text("noFriendRankData"));
}

void PaiHangPanel::refresh() {
    // One event is enough; the next tabChangeFun listens again if its list is empty.
    stopListening(events::kPaiHang);
    if (lines_->empty()) return;
    ownLine_->setData(lines_->front(), true, tabs_->currentIndex);
    table_->reloadData();
}

Size PaiHangPanel::cellSizeAt(TableView*, int) { return PaiHangCell::kSize; }

TableCell* PaiHangPanel::cellAt(TableView* table, int index) {
    // Skips the own line at entry 0, so row 0 shows entry 1 with place 1.
    PaiHangData& line = (*lines_)[index + 1];
    line.place = index + 1;
    auto* cell = social::reuseCell<PaiHangCell>(table);
    // A row is the player's own if its place equals the front line's. A blank front line has place
    // 0 and matches no row, since the rows' places begin at 1.
    cell->setData(line, line.place == lines_->front().place, tabs_->currentIndex);
    return cell;
}
