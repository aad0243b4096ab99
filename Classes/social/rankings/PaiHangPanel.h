#pragma once

#include "component/Panel.h"
#include "data/records/PlayerRecords.h"

class Button1;
class MyTabNav;
class PaiHangCell;

/// The rankings (paihang) by coins, fire balloon and decoration: of the world, or among friends.
class PaiHangPanel : public Panel, public TableDataSource {
public:
    static PaiHangPanel* create() { return make<PaiHangPanel>(); }
    bool init();

    /// Fills the player's three friend rankings from a page. Each begins with the player's own line.
    static void setFriendRankData(const std::string& body);

    int numberOfCells(TableView*) override { return lines_ ? std::max(static_cast<int>(lines_->size()) - 1, 0) : 0; }
    Size cellSizeAt(TableView*, int) override;
    TableCell* cellAt(TableView* table, int index) override;

private:
    /// Asks the web server again when the number of friends has changed; the lists outlive the panel.
    static void requestFriendRanking();
    static void onHttpRequestComplete(const HttpResponse& response);
    Button1* addScopeButton(std::string_view key, float x, bool friends);
    void addTabs();
    void tabChangeFun();
    void friendRankNoData();
    void refresh();

    std::vector<int> kindOfTab_;
    int kind_ = 0;
    bool amongFriends_ = false;
    std::vector<PaiHangData>* lines_ = nullptr;  // of the player: the own line, then the ranking
    MyTabNav* tabs_ = nullptr;
    Button1* worldButton_ = nullptr;
    Button1* friendsButton_ = nullptr;
    TableView* table_ = nullptr;
    PaiHangCell* ownLine_ = nullptr;
    Label* noData_ = nullptr;
};
