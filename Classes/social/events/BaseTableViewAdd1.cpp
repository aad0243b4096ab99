/*
 * Shows an event's top players as a horizontal strip of cells and fetches their list from the web
 * server. addTableView must run before setRows, which copies the rows and reloads the table. load
 * just starts a request: the answer comes later as the named event, and the rows then wait in the
 * returned fetcher to be passed to setRows.
 */
#include "social/events/BaseTableViewAdd1.h"

#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"
#include "social/WebPage.h"
#include "social/events/GetDataHttp.h"

namespace {
constexpr const char* kPodiumBadges[] = {"ui_hd_2127_0.png", "ui_hd_2127_1.png", "ui_hd_2127_2.png"};
constexpr int kPodiumPlaces = std::ssize(kPodiumBadges);
}  // namespace

void BaseTableViewCell2::initUI() {
    Node* content = ui::addNode(this, {61, 70});
    Node* frame = ui::addPicture(content, "ui_hd_37.png", {-2, 0});
    head_ = content->add(Sprite::create(), {-2, 16});
    head_->setScale(0.61f);
    constexpr ui::TextStyle line = ui::style(kTextFont, 18, colors::kWhite);
    number_ = ui::addLabel(content, "", {0, -56}, line);
    name_ = ui::addLabel(content, "", {0, -35}, line);
    Node* badge = ui::addNode(content, {-43, 52});
    badge->setRotation(-45);
    badge_ = badge->add(Sprite::create());
    place_ = ui::addLabel(badge, "", {}, ui::style(kBoldFont, 20, colors::kWhite).outlined(colors::kBlack, 2));
    // playerId_ is read at the tap, so a reused cell visits the farm of the player it shows now.
    // The touch is not swallowed, which leaves it to the list for scrolling.
    ui::onTap(frame, [this] { PlayerDataManager::getInstance()->gotoPlayerHome(playerId_); },
              {.scale = 1.03f, .swallows = false, .visual = content});
}

void BaseTableViewCell2::setData(const ActivityPlayerData& row, int index) {
    playerId_ = row.playerId;
    head_->setPicture(row.playerIcon);
    number_->setString(std::to_string(row.playerNum));
    name_->setString(row.playerName);
    place_->setString(std::to_string(index + 1));
    // Set for each row, as a reused cell may still show an old badge: indexes 0 to 2 have one,
    // index 3 shows its place 4 without.
    badge_->setVisible(index < kPodiumPlaces);
    if (index >= 0 && index < kPodiumPlaces) badge_->setPicture(kPodiumBadges[index]);
}

void BaseTableViewAdd1::addTableView(Size viewSize) {
    table_ = social::addList(this, this, {{}, viewSize}, ScrollView::Direction::Horizontal);
}

GetDataHttp* BaseTableViewAdd1::load(int activityId, List list, const std::string& eventName) {
    GetDataHttp* fetcher = add(GetDataHttp::create());
    // Set before the request goes out, as the answer raises this name.
    fetcher->eventName = eventName;
    fetcher->setUrlData(social::WebPage::address(
        format("/gm/nowTop.jsp?aid=%d&type=%d&server=%s", activityId, list, social::WebPage::serverName())));
    return fetcher;
}

void BaseTableViewAdd1::setRows(const std::vector<ActivityPlayerData>& rows) {
    rows_ = rows;
    table_->reloadData();
}

TableCell* BaseTableViewAdd1::cellAt(TableView* table, int index) {
    auto* cell = social::reuseCell<BaseTableViewCell2>(table);
    cell->setData(rows_[index], index);
    return cell;
}
