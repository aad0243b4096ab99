#pragma once

#include "Prelude.h"

class AddAndSumButton;
class BackLabel;
class Button1;
class DoubleLabelNode;

/// The first tab of the events window: the player's own part of the current event. For a hand-in event, a tap on
/// the crate lists the event's items; one is dragged in, counted out with the step buttons and handed in.
class HuoDong1 : public Node {
public:
    static HuoDong1* create() { return make<HuoDong1>(); }
    bool init();

private:
    void initDoubleUi();
    void initActivityUi();
    void addHandIn();
    void addTimeLeft(Point clockAt, Point captionAt, Point countAt);
    void textLabel(const std::string& text, int number);
    void initData();
    void showProgress();
    void setItemList(Node* row);
    void giveGoods(int stageIndex, Button1* button);

    void onClick();
    void addIcon(int itemId, Point home);
    void drop(Node* icon, BackLabel* badge, int itemId);
    void setNumberLabel();
    void completeClick();
    void removeItems();

    int goal_ = 0;
    int nextThreshold_ = 0;
    Node* progress_ = nullptr;  // the bar
    Node* stageRow_ = nullptr;  // the stages' rewards, over the bar and the text block
    DoubleLabelNode* number_ = nullptr;

    // The crate of a hand-in event
    Sprite* box_ = nullptr;
    Sprite* filledBox_ = nullptr;
    AddAndSumButton* stepper_ = nullptr;
    Sprite* backdrop_ = nullptr;  // of the item list, while it is open
    std::vector<Node*> icons_;
    BackLabel* badge_ = nullptr;  // of the item in the box
    int itemId_ = 0;
    int count_ = 0;
    bool touched_ = false;  // a listed item was touched since the last hand-in
    bool firstDrop_ = true;
};
