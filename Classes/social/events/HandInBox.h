#pragma once

#include "Prelude.h"

class AddAndSumButton;
class BackLabel;

/// The crate of a hand-in event: a tap lists the event's items, one is dragged in, counted out and handed in.
/// Its parts stand on the tab among the tab's own, each at its own z order.
class HandInBox : public Node {
public:
    static HandInBox* addTo(Node* tab);

    /// Hears the count, after the goods have left the stores.
    std::function<void(int count)> handedIn;

private:
    void build(Node* tab);
    void onClick();
    void addIcon(int itemId, Point home);
    void drop(Node* icon, BackLabel* badge, int itemId);
    void setNumberLabel();
    void completeClick();
    void removeItems();

    Node* tab_ = nullptr;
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
