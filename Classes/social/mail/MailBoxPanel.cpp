#include "social/mail/MailBoxPanel.h"

#include "analytics/Analytics.h"
#include "component/Button1.h"
#include "component/GridList.h"
#include "component/Ui.h"
#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "net/SocketSendController.h"

namespace {
constexpr Size kPanelSize{365, 575};
constexpr int kReportedDiamonds = 2;  // the attachment that analytics hear of
constexpr std::string_view kPromotionOpening = "鸡肉卷";
}  // namespace

void MailBoxCell::initUI() {
    picture_ = ui::addNode(this, {55, 50});
    count_ = ui::addLabel(picture_, "", {40, 0},
                          {.size = 22, .color = CommonTools::getColor(0), .font = kBoldFont, .anchor = anchor::kLeft});
}

void MailBoxCell::setAll(int itemId, int count) {
    if (item_) item_->removeFromParent();
    item_ = ui::addNode(picture_);
    if (itemId == ItemId::kLovePoints) {
        ui::addPicture(item_, "ui_niudan_friend.png");
    } else {
        ui::addItem(item_, itemId, {}, 80);
    }
    count_->setString(format("x%d", count));
}

bool MailBoxPanel::init() {
    initFramed(kPanelSize);
    closeOthersFirst = false;
    ui::addSlice(this, "ui_hd_2028.png", {358, 206}, {0, -182});
    ui::addText(this, "jiangliitem", {-108, -105}, {.size = 24, .color = ui::kDark, .font = kTextFont});
    claimButton_ = ui::addGreyButton(
        this, "ui_hd_2026_2.png", {0, -252}, [this] { cancelFunc(); }, "lingqu", 24);
    ui::addSlice(this, "ui_hd_2039.png", {300, 2}, {0, -210});
    return true;
}

void MailBoxPanel::setData(const MailData& mail) {
    mail_ = mail;
    setTitle(mail.title);
    titleLabel->setMaxWidth(kPanelSize.width - 90);
    ui::addLabel(
        this, mail.text, {-155, 205},
        {.size = 22, .color = CommonTools::getColor(0), .font = kTextFont, .anchor = anchor::kTopLeft, .wrap = 320});
    ui::addLabel(this, mail.sender, {160, 0},
                 {.size = 22, .color = ui::kDark, .font = kTextFont, .anchor = anchor::kRight});
    addAttachments();
}

void MailBoxPanel::addAttachments() {
    const auto fill = [this](BaseTableViewCell* cell, int index) {
        cell->setVisible(index >= 0);
        if (index < 0) return;
        static_cast<MailBoxCell*>(cell)->setAll(mail_.attachments[index].first, mail_.attachments[index].second);
    };
    GridList* grid = GridList::create({.viewSize = {394, 95},
                                       .cellSize = {187, 95},
                                       .columns = 2,
                                       .createCell = MailBoxCell::create,
                                       .fillCell = fill,
                                       .itemCount = [this] { return static_cast<int>(mail_.attachments.size()); }});
    add(grid, {-161, -200})->setScale(0.8f);
}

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
            hud->getItemEffect(itemId, count, claimButton_->getWorldPosition() + Point{0, 60 * i}, true, 0, true);
        }
    }
}

// The claim button. A mail that a newer list no longer holds gives nothing.
void MailBoxPanel::cancelFunc() {
    std::vector<MailData>& mails = PlayerDataManager::getInstance()->mailList;
    if (const auto listed = std::ranges::find(mails, mail_.id, &MailData::id); listed != mails.end()) {
        mails.erase(listed);
        creditAttachments();
        SocketSendController::getInstance()->sendClaimMail(mail_.id);
    }
    EventManager::dispatchEvent(events::kRefreshMail);
    closePanel();
}
