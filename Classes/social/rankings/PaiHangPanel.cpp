#include "social/rankings/PaiHangPanel.h"

#include "component/MyTabNav.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"
#include "social/rankings/FriendRanking.h"
#include "social/rankings/PaiHangCell.h"

namespace {
constexpr Size kPanelSize{867, 532};
constexpr Rect kList{-424, -176, 848, 416};

struct Kind {
    const char* tabIcon;
    const char* pointsIcon;
    int firstLevel;
};
constexpr Kind kKinds[] = {
    {"button_gold.png", "ui_hd_2025_1.png", 0},
    {"button_balloon.png", "90086.png", 17},
    {"button_decorate.png", "ui_decorate.png", 0},
};
}  // namespace

bool PaiHangPanel::init() {
    friend_ranking::requestIfStale();
    closeOnOutsideTouch = false;
    offsetX = 35;
    offsetY = -32;
    ui::addPicture(this, "ui_hd_1098.png", {116, 300});
    worldButton_ = addScopeButton("paihangbangquanqiu", -322, false);
    friendsButton_ = addScopeButton("paihangbanghaoyou", -220, true);
    initFramed(kPanelSize);
    addTabs();
    table_ = social::addList(this, this, kList);
    ownLine_ = add(PaiHangCell::create(), {-424, -248});
    ownLine_->initUI();
    noData_ = ui::addText(this, "noFriendRankData", {}, {.size = 34, .color = ui::kBrown});
    refresh();
    listen(events::kPaiHang, [this] { refresh(); });
    return true;
}

ControlButton* PaiHangPanel::addScopeButton(std::string_view key, float x, bool friends) {
    ControlButton* button = ui::addButton(this, "ui_hd_2034_1.png", {x, 286}, [this, friends] {
        amongFriends_ = friends;
        refresh();
    });
    button->setName(key);
    ui::addText(button, key, button->getContentSize().center(), {.color = {132, 90, 30}});
    return button;
}

void PaiHangPanel::addTabs() {
    tabs_ = add(MyTabNav::create(), {-465, 157});
    tabs_->tabStep = 82;
    for (int kind = 0; kind < std::ssize(kKinds); ++kind) {
        if (PlayerDataManager::getInstance()->level < kKinds[kind].firstLevel) continue;
        tabs_->addMyTab(kKinds[kind].tabIcon);
        kindOfTab_.push_back(kind);
    }
    tabs_->tabChanged = [this] { tabChangeFun(); };
}

void PaiHangPanel::tabChangeFun() {
    tabs_->resetAll();
    kind_ = kindOfTab_[tabs_->currentIndex];
    refresh();
}

void PaiHangPanel::refresh() {
    const auto* player = PlayerDataManager::getInstance();
    lines_ = (amongFriends_ ? player->friendRankings : player->worldRankings)[kind_];
    CommonTools::setButtonStat(worldButton_, amongFriends_ ? "ui_hd_2034_1.png" : "ui_hd_2034_0.png");
    CommonTools::setButtonStat(friendsButton_, amongFriends_ ? "ui_hd_2034_0.png" : "ui_hd_2034_1.png");
    noData_->setVisible(amongFriends_ && lines_.empty());
    ownLine_->setData(lines_.empty() ? PaiHangData{} : lines_.front(), true, kKinds[kind_].pointsIcon);
    table_->stopScrolling();
    table_->reloadData();
}

Size PaiHangPanel::cellSizeAt(TableView*, int) { return PaiHangCell::kSize; }

TableCell* PaiHangPanel::cellAt(TableView* table, int index) {
    PaiHangData line = lines_[index + 1];
    line.place = index + 1;
    auto* cell = social::reuseCell<PaiHangCell>(table);
    cell->setData(line, line.place == lines_.front().place, kKinds[kind_].pointsIcon);
    return cell;
}
