/*
 * Declares the panel for a single mail and the grid cell for one attachment; the panel is created
 * first and then filled through setData.
 */
#pragma once

#include "component/BaseTableViewCell.h"
#include "component/Panel.h"
#include "social/mail/MailData.h"

/// One attachment of a mail.
class MailBoxCell : public BaseTableViewCell {
public:
    static MailBoxCell* create() { return make<MailBoxCell>(); }
    void initUI() override;
    void setAll(int itemId, int count);

private:
    Node* picture_ = nullptr;
    // The current icon, null until setAll first runs and replaced by each later call.
    Node* item_ = nullptr;
    Label* count_ = nullptr;
};

/// An opened mail, over the list.
class MailBoxPanel : public Panel {
public:
    static MailBoxPanel* create() { return make<MailBoxPanel>(); }
    bool init();
    void setData(const MailData& mail);

private:
    void addAttachments();
    void creditAttachments() const;
    void cancelFunc();

    // An own copy, which outlives the entry erased on claiming.
    MailData mail_;
    Node* claimButton_ = nullptr;
};
