/*
 * Shows one mail with its attachments and pays them out when the player claims it. The panel works
 * on its own copy of the mail, so its text and attachments stay valid whatever happens to the
 * player's mail list meanwhile. On a claim the list decides: only a mail still found there by its
 * id is credited, removed and reported to the server. A refresh event then brings other views up
 * to date, and the panel closes in either case.
 */
#include "social/mail/MailBoxPanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/GridList.h"
#include "component/ItemDisplayObject.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "net/SocketSendController.h"

namespace {
constexpr Size kPanelSize{365, 575};
constexpr int kReportedDiamonds = 2;  // the attachment that analytics hear of
constexpr std::string_view kPromotionOpening = "鸡肉卷";
constexpr float kItemSize = 80;
// The sender and the attachments' caption have no colour of their own: they take the mail's, as white would
// vanish on the frame.
constexpr ui::TextStyle kText = ui::style(kTextFont, 22, ui::palette(0));
constexpr ui::TextStyle kCount = ui::style(kBoldFont, 22, ui::palette(0)).anchored(anchor::kLeft);
}  // namespace

void MailBoxCell::initUI() {
    picture_ = ui::addNode(this, {55, 50});
    count_ = ui::addLabel(picture_, "", {40, 0}, kCount);
}

// A cell may be filled more than once, so the old icon is removed first; otherwise the icons would
// lie on top of each other. The count label is kept and only gets a new text.
void MailBoxCell::setAll(int itemId, int count) {
    if (item_) item_->removeFromParent();
    auto* item = picture_->add(ItemDisplayObject::create());
    item->setId(itemId, kItemSize, kItemSize);
    item_ = item;
    count_->setString(format("x%d", count));
}

bool MailBoxPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    // Leaves the mail list open beneath this panel.
    closeOthersFirst = false;
    ui::addSlice(this, "ui_hd_2028.png", {358, 206}, {0, -182});
    ui::addText(this, "jiangliitem", {-108, -105}, ui::style(kTextFont, 24, ui::palette(0)));
    claimButton_ = ui::addGreyButton(this, "ui_hd_2026_2.png", {0, -252}, [this] { cancelFunc(); });
    ui::addCaption(claimButton_, "lingqu", {0, 2}, ui::style(kTextFont, 24, colors::kWhite));
    ui::addSlice(this, "ui_hd_2039.png", {300, 2}, {0, -210});
    return true;
}

// Meant to be called once, after init: each call adds new labels and a new grid without removing
// earlier ones.
void MailBoxPanel::setData(const MailData& mail) {
    // Copied first, because the attachment grid reads mail_ and not the parameter.
    mail_ = mail;
    setTitle(mail.title);
    ui::addLabel(this, mail.text, {-155, 205}, kText.anchored(anchor::kTopLeft).wrapped(320));
    ui::addLabel(this, mail.sender, {160, 0}, kText.anchored(anchor::kRight).aligned(Align::Right));
    addAttachments();
}

void MailBoxPanel::addAttachments() {
    const auto fill = [this](BaseTableViewCell* cell, int index) {
        cell->setVisible(index >= 0);
        if (index < 0) return;
        static_cast<MailBoxCell*>(cell)->setAll(mail_.attachments[index].first, mail_.attachments[index].second);
    };
    // Two columns of 187 take 374 of the 394 in width. The scale below then shrinks the whole grid
    // to 0.8 of its size.
    GridList* grid = GridList::create({.viewSize = {394, 95},
                                       .cellSize = {187, 95},
                                       .columns = 2,
                                       .createCell = MailBoxCell::create,
                                       .fillCell = fill,
                                       .itemCount = [this] { return static_cast<int>(mail_.attachments.size()); }});
    add(grid, {-161, -200})->setScale(0.8f);
}

// Love points are added to the player data directly, while other items are handed to the HUD's
// item effect and are skipped here if there is no HUD. Diamonds are also reported to analytics,
// under a reason chosen by the opening of the mail's text.
void MailBoxPanel::creditAttachments() const {
    for (int i = 0; i < std::ssize(mail_.attachments); ++i) {
        const auto [itemId, count] = mail_.attachments[i];
        if (itemId == kReportedDiamonds) {
            TDCCVirtualCurrency::onReward(
                count, mail_.text.starts_with(kPromotionOpening) ? "mailbox_diamonds" : "maintenance_diamonds");
        }
        if (itemId == ItemId::kLovePoints) {
            PlayerDataManager::getInstance()->loveNum += count;
        } else if (GameUILayer* hud = GameUILayer::current()) {
            // Each start point is 60 further along the button's y axis, so that the effects do not
            // overlap: the third attachment starts at 120. Love points have no effect but still
            // use up a step.
            hud->getItemEffect(itemId, count, claimButton_->convertToWorldSpace({0, 60.0f * i}), true, 0, true);
        }
    }
}

// The claim button. A mail that a newer list no longer holds gives nothing.
void MailBoxPanel::cancelFunc() {
    std::vector<MailData>& mails = PlayerDataManager::getInstance()->mailList;
    const auto listed = std::ranges::find(mails, mail_.id, &MailData::id);
    // Remembered now, because erasing invalidates the iterator and the answer is needed again
    // further down.
    const bool held = listed != mails.end();
    if (held) {
        creditAttachments();
        mails.erase(listed);
    }
    // Sent after the erase, so that a list reloading on it no longer finds the claimed mail. It is
    // also sent when the mail was already gone, which removes a stale row.
    EventManager::dispatchEvent(events::kRefreshMail);
    if (held) SocketSendController::getInstance()->sendClaimMail(mail_.id);
    closePanel();
}
