#pragma once

#include "component/Panel.h"

class BoxNode;
class Button1;
class CountdownLabel;
class ItemBase;
class NumLabelNode;
class LeftCellOne;
struct BoxInfo;

// The fire balloon's cargo: the boxes on the left, the chosen box and the departure reward on the right.
class FireBalloonPanel : public Panel {
public:
    static FireBalloonPanel* create() { return make<FireBalloonPanel>(); }
    bool init();
    void closePanel() override;

    // Null when there is no such box.
    Node* getBoxNode(int index) const;
    // How many goods the last missing-goods purchase was opened for.
    int getShortfall() const { return shortfall_; }
    bool isAllComplete() const;

    void setCurBoxNode(int index);
    void CompleteBoxClick();

private:
    void initBoxInfo();
    void initUI();
    void addBoxDetails();
    void addDepartureReward();
    BoxNode* boxAt(int index) const;
    void initCurBoxNode();
    void Show();
    void Hide();
    void setFlash(bool flashing);
    void scheduleLeave(int secondsLeft);

    void fillOwnBox(const BoxInfo& box);
    void fillFriendsBox(const BoxInfo& box);
    void askForHelp();
    void depart();

    void selectBoxEvent(const Event& event);
    void comfun(const Event& event);
    void CompleteBoxEnd(int index);
    void seekHelpSuccess(int index);
    void friendHelpSuccess(int index);

    std::vector<BoxNode*> boxes_;
    int selected_ = 0;
    int helpRequests_ = 0;
    int shortfall_ = 0;
    Node* side_ = nullptr;
    Node* details_ = nullptr;
    Weak<ItemBase> icon_;
    LeftCellOne* coinsRow_ = nullptr;
    LeftCellOne* experienceRow_ = nullptr;
    LeftCellOne* bonusRow_ = nullptr;
    NumLabelNode* haveNeed_ = nullptr;
    Button1* helpButton_ = nullptr;
    Button1* departButton_ = nullptr;
    Label* helpCount_ = nullptr;
    CountdownLabel* leaveLabel_ = nullptr;
};
