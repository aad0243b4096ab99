/*
 * Declares a reusable list cell that keeps the gift it shows, so that a tap can report it.
 */
#pragma once

#include "component/BaseTableViewCell.h"
#include "data/records/TableRecords.h"

class ItemBase;

/// One reward that badges buy.
class SignCell : public BaseTableViewCell {
public:
    static SignCell* create() { return make<SignCell>(); }
    void initUI() override;
    void setData(int index);

private:
    void getItem() const;

    // Replaced by each setData; getItem sends whatever is here.
    SignGiftData gift_;
    ItemBase* icon_ = nullptr;
    Label* name_ = nullptr;
    Label* cost_ = nullptr;
};
