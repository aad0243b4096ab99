/*
 * Shows one of four tabs: three lists of friends in one shared table, or a page for adding a
 * friend by id. A tab change runs tabChangeFun, which swaps table and page, then resetContent,
 * which requests a list and reloads the table. Cells are filled straight from the lists in
 * PlayerDataManager and no copy is kept here, so a change in those lists shows only after a
 * reload.
 */
#include "social/friends/FriendPanel.h"

#include <charconv>

#include "component/Button1.h"
#include "data/GameEvents.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/achievements/Command.h"
#include "social/friends/ButtonList.h"
#include "social/friends/FriendCell.h"

namespace {
constexpr Size kBackSize{660, 186};
constexpr Rect kStrip{-284, -96, 610, 186};
constexpr Color kTextColor{83, 80, 73};
constexpr int kNeedHelpList = 2;
constexpr int kHelpedMeList = 3;

struct Tab {
    const char* icon;
    const char* titleKey;
    std::vector<FriendData> PlayerDataManager::*list;
    int requestedList;
};
// A tab's number is its index here, so the order must match the tab constants of FriendPanel. The
// last entry has no list: listOf must not be called for it, as it would go through a null member
// pointer.
constexpr Tab kTabs[] = {
    {"90065.png", "myFriend", &PlayerDataManager::friendList, kNeedHelpList},
    {"90056.png", "whoHelpMe", &PlayerDataManager::helpedMeList, kHelpedMeList},
    {"90063.png", "needHelp", &PlayerDataManager::needHelpList, kNeedHelpList},
    {"90064.png", "addFriend", nullptr, 0},
};

const std::vector<FriendData>& listOf(int tab) { return PlayerDataManager::getInstance()->*kTabs[tab].list; }

// 0 for a text that is no number, or one too big.
int idOf(std::string_view typed) {
    // from_chars leaves id untouched when it fails, so this 0 is what a text such as "abc" or
    // "99999999999" gives.
    int id = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), id);
    return id;
}
}  // namespace

bool FriendPanel::init() {
    GameUILayer* hud = GameUILayer::current();
    if (hud && NewbieGuideController::getInstance()->isGuiding) hud->newbieGuideUIArrowInvisible();
    // Both offsets count from half the visible size: a view of 960 by 640 gives 152 and -227.
    offsetX = static_cast<int>(visibleSize().width / 2) - 328;
    offsetY = 93 - static_cast<int>(visibleSize().height / 2);

    // The tabs come before the list because the table's data source reads the selected index from
    // tabs_.
    addTabs();
    backNode = social::addBack(this, "ui_hd_2067.png", kBackSize);
    table_ = social::addList(this, this, kStrip, ScrollView::Direction::Horizontal);
    // A column a letter wide: the title reads downwards.
    title_ = ui::addText(this, "myFriend", {-300, 0}, ui::style(kTextFont, 24, kTextColor).wrapped(30));

    listen(events::kFriendRefreshList, [this](const Event& event) { Fun1(event); });
    listen(events::kAddFriendOk, [this](const Event& event) { Fun2(event); });
    listen(events::kNeedHelpReload, [this](const Event& event) { reloadHelp(event); });
    SocketSendController::getInstance()->sendRequestFriendList(kNeedHelpList);
    return true;
}

void FriendPanel::addTabs() {
    tabs_ = add(ButtonList::create(), {-20, 114});
    tabs_->firstSkin = {"ui_hd_2066_2.png", "ui_hd_2066_0.png"};
    tabs_->otherSkin = {"ui_hd_2066_3.png", "ui_hd_2066_1.png"};
    tabs_->spacing = 100;
    tabs_->selectedOffset = {0, 8};
    tabs_->iconScale = 0.6f;
    for (const Tab& tab : kTabs) tabs_->addButton(tab.icon);
    // The callback uses title_ and table_, which init creates after this method, so no tab may be
    // selected before init has finished.
    tabs_->changed = [this] { tabChangeFun(); };
}

// addPage_ is also the sign that the add page is open: while it is set, numberOfCells answers 0.
void FriendPanel::addFriendInit() {
    addPage_ = ui::addNode(this, {-160, 120});
    idBox_ = addPage_->add(EditBox::create({522, 50}, "ui_hd_2068.png"), {180, -122});
    idBox_->setName("friend_id");
    idBox_->setFont(kBoldFont, 38);
    idBox_->setFontColor(CommonTools::getColor(0));
    idBox_->setPlaceholder(ui::text("enterFriendId"));
    // Ten characters are enough for the largest int, 2147483647; a bigger ten-digit number comes
    // out of idOf as 0 and is refused.
    idBox_->setMaxLength(10);
    idBox_->setInputMode(EditBox::InputMode::SingleLine);
    idBox_->setReturnType(EditBox::ReturnType::Done);
    ui::addLabel(addPage_, ui::text("myid", PlayerDataManager::getInstance()->playerId), {-110, -55},
                 ui::style(kTextFont, 22, {83, 83, 73}).anchored(anchor::kLeft));
    Button1* button = addPage_->add(Button1::create(), {410, -122});
    button->setFileName("ui_hd_2032_0.png");
    button->setName("ui_hd_2032_0.png");
    button->clickCallback = [this] { btnFun(); };
    ui::addPicture(button, "ui_hd_2032_3.png", {}, 1, 1);
}

void FriendPanel::selectTab(int tab) { tabs_->setIndex(tab); }

void FriendPanel::tabChangeFun() {
    const int tab = tabs_->getIndex();
    CommonTools::playSoundEffect("tap_open.mp3");
    title_->setString(ui::text(kTabs[tab].titleKey));
    if (tab == kAddFriendTab) {
        table_->setVisible(false);
        if (!addPage_) addFriendInit();
    } else {
        // The page takes the edit box with it, so both pointers are cleared. This must come before
        // resetContent, since a set addPage_ would make the reloaded table empty.
        if (addPage_) std::exchange(addPage_, nullptr)->removeFromParent();
        idBox_ = nullptr;
        table_->setVisible(true);
    }
    resetContent(tab);
}

// The reload shows what PlayerDataManager holds at this moment. On the two help tabs a later
// kFriendRefreshList event reloads the table again through Fun1.
void FriendPanel::resetContent(int tab) {
    if (tab != kAddFriendTab) SocketSendController::getInstance()->sendRequestFriendList(kTabs[tab].requestedList);
    table_->stopScrolling();
    table_->reloadData();
}

// A list of friends, or of those who helped: only the tab that shows it takes it.
void FriendPanel::Fun1(const Event& event) {
    // -1 matches neither list number, so an event without a value changes nothing.
    const int kind = event.valueOr(-1);
    const int tab = tabs_->getIndex();
    if ((tab == kHelpedMeTab && kind == kHelpedMeList) || (tab == kNeedHelpTab && kind == kNeedHelpList)) {
        table_->reloadData();
    }
}

// A friend was added: back to the list, which now holds the friend.
void FriendPanel::Fun2(const Event&) { selectTab(kFriendsTab); }

// The marks of who needs help have changed.
void FriendPanel::reloadHelp(const Event&) {
    if (tabs_->getIndex() == kFriendsTab) table_->reloadKeepingOffset();
    if (tabs_->getIndex() == kNeedHelpTab) table_->reloadData();
}

int FriendPanel::numberOfCells(TableView*) { return addPage_ ? 0 : static_cast<int>(listOf(tabs_->getIndex()).size()); }

TableCell* FriendPanel::cellAt(TableView* table, int index) {
    auto* cell = social::reuseCell<FriendCell>(table);
    const bool listed = index < numberOfCells(table);  // a friend may have left since the last reload
    cell->setVisible(listed);
    if (listed) cell->setFriendData(listOf(tabs_->getIndex())[index]);
    // A row past the end still gets a cell, only a hidden one.
    return cell;
}

const char* FriendPanel::refusalOf(std::string_view typedId) {
    const auto* player = PlayerDataManager::getInstance();
    const int id = idOf(typedId);
    // 0 stands for unreadable text, so it is ruled out first. For player 7, "abc" gives notNumber,
    // "7" gives notAddSelf, and the id of a listed friend gives haveUfriend.
    if (id == 0) return "notNumber";
    if (id == player->playerId) return "notAddSelf";
    return std::ranges::count(player->friendList, id, &FriendData::friendId) > 0 ? "haveUfriend" : nullptr;
}

void FriendPanel::btnFun() {
    CommonTools::playSoundEffect("tap_open.mp3");
    if (!PlayerDataManager::getInstance()->command.canAddFriend()) return;
    // The box exists only while the add page is open; tabChangeFun sets it to null for the other
    // tabs.
    if (!idBox_) return;
    if (const char* refusal = refusalOf(idBox_->getText())) return GameUILayer::showTip(refusal);
    SocketSendController::getInstance()->sendAddFriend(idOf(idBox_->getText()));
}

void FriendPanel::closePanel() {
    if (NewbieGuideController::getInstance()->mayClosePanel(GuideOperationCode::FriendsPanel)) Panel::closePanel();
}
