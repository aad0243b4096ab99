/*
 * Declares the shop row that displays an ItemObject and records in it whether it can be dragged.
 */
#pragma once

#include "Prelude.h"

class DisplayQuanContrain;
class MoneyDisplay;
class NumDisplay;
class SpriteGrey;
struct ItemObject;

// One row of the build shop.
class ItemListCell : public TableCell {
public:
    static ItemListCell* create() { return make<ItemListCell>(); }
    bool init();

    // Shows the line, and notes in it whether it may be taken.
    void setData(ItemObject& line);
    void setFlash(bool on);
    // The new mark and the play mark are independent of setData() and keep their state when the
    // cell is refilled, so the caller has to set them for each line.
    void setIsNew(bool on) { newMark_->setVisible(on); }
    void setIsMascotAction(bool on) { playMark_->setVisible(on); }

    SpriteGrey* picture = nullptr;

private:
    // Takes the line as const: stock alone does not change whether it can be dragged.
    void showStock(const ItemObject& line, int stock);
    void showLocked(ItemObject& line);
    void showPrice(ItemObject& line);

    // The children are null until init() has run, so setData() must come after it.
    SpriteGrey* background_ = nullptr;
    Label* name_ = nullptr;
    Label* description_ = nullptr;
    NumDisplay* count_ = nullptr;
    Sprite* dragArrow_ = nullptr;
    DisplayQuanContrain* price_ = nullptr;
    Node* stockGroup_ = nullptr;
    Label* stock_ = nullptr;
    MoneyDisplay* score_ = nullptr;
    Sprite* playMark_ = nullptr;
    Sprite* newMark_ = nullptr;
};
