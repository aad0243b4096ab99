#pragma once

#include "component/Panel.h"

class ButtonList;
struct FriendData;

/// The strip of friends at the bottom of the screen.
class FriendPanel : public Panel, public TableDataSource {
public:
    static constexpr int kFriendsTab = 0;
    static constexpr int kHelpedMeTab = 1;
    static constexpr int kNeedHelpTab = 2;
    static constexpr int kAddFriendTab = 3;

    static FriendPanel* create() { return make<FriendPanel>(); }
    bool init();
    void selectTab(int tab);
    void closePanel() override;

    /// The key of the tip that says why a typed id cannot be added, or null when it can.
    static const char* refusalOf(std::string_view typedId);

    int numberOfCells(TableView*) override;
    Size cellSizeAt(TableView*, int) override { return {121, 186}; }
    TableCell* cellAt(TableView* table, int index) override;

private:
    void addTabs();
    void tabChangeFun();
    void resetContent(int tab);
    void Fun1(const Event& event);
    void Fun2(const Event& event);
    void reloadHelp(const Event& event);
    void addFriendInit();
    void btnFun();

    ButtonList* tabs_ = nullptr;
    TableView* table_ = nullptr;
    Label* title_ = nullptr;
    Node* addPage_ = nullptr;
    EditBox* idBox_ = nullptr;
};
