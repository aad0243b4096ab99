#pragma once

#include "Prelude.h"

class AddAndSumButton;
class BackLabel;

/// The crate of a hand-in event: a tap lists the event's items, one is dragged in, counted out and handed in.
class HandInBox : public Node {
public:
    static HandInBox* create() { return make<HandInBox>(); }
    bool init();

    /// Hears the count, after the goods have left the stores.
    std::function<void(int count)> handedIn;

private:
    void onClick();
    void addIcon(int itemId, Point home);
    void drop(Node* icon, BackLabel* badge, int itemId);
    void setNumberLabel();
    void completeClick();
    void removeItems();

    Sprite* box_ = nullptr;
    AddAndSumButton* stepper_ = nullptr;
    Node* list_ = nullptr;
    BackLabel* badge_ = nullptr;  // of the item in the box
    int itemId_ = 0;
    int count_ = 0;
};
