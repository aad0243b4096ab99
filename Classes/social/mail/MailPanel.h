/*
 * Declares the mail list and its rows; the panel itself is the table's data source and supplies
 * the count, size and content of the cells.
 */
#pragma once

#include "component/BaseTableViewCell.h"
#include "component/Panel.h"

struct MailData;

/// One row of the mail list.
class MailCell : public BaseTableViewCell {
public:
    static MailCell* create() { return make<MailCell>(); }
    void initUI() override;
    void setData(const MailData& mail);

private:
    void onClick();

    // The id, not an index or a pointer, since either could go stale when the list changes.
    int mailId_ = 0;
    Sprite* envelope_ = nullptr;
    Label* title_ = nullptr;
    Label* sender_ = nullptr;
    Label* date_ = nullptr;
};

/// The mail list.
class MailPanel : public Panel, public TableDataSource {
public:
    static MailPanel* create() { return make<MailPanel>(); }
    bool init();
    void onExit() override;

    int numberOfCells(TableView*) override;
    Size cellSizeAt(TableView*, int) override;
    TableCell* cellAt(TableView* table, int index) override;

private:
    void refreshFun();
    // Must follow each change of the list, which refreshFun takes care of.
    void resetLa();

    TableView* table_ = nullptr;
    Label* emptyLabel_ = nullptr;
};
