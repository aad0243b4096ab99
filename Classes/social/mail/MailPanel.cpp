/*
 * Lists the player's mails and opens the one that is tapped. The rows are drawn from the shared
 * mail list, which can change while the panel is open, so a row remembers its mail by id and looks
 * it up again on a tap. A refresh event reloads the table and the empty-list label together. When
 * the panel leaves the screen, it tells the rest of the game whether mail remains.
 */
#include "social/mail/MailPanel.h"

#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/Tools.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/mail/MailBoxPanel.h"

namespace {
constexpr Size kPanelSize{365, 575};
constexpr Rect kList{-245, -280, 480, 510};
constexpr Size kRowSize{467, 120};
constexpr Size kRowBackSize{350, 122};
constexpr Point kRowAt{245, 64};
constexpr ui::TextStyle kTitle = ui::style(kTextFont, 20, colors::kWhite);
constexpr ui::TextStyle kLine = ui::style(kTextFont, 20, colors::kBlack).anchored(anchor::kLeft);
// The empty list's text takes the title's colour: white would vanish on the frame.
constexpr ui::TextStyle kEmpty = ui::style(kTextFont, 30, ui::palette(0));

std::vector<MailData>& mails() { return PlayerDataManager::getInstance()->mailList; }

// strftime returns the number of characters written, which becomes the string's length. A date
// such as "2030-01-02 03:04:05" takes 19, well within the buffer of 32.
std::string dateText(int time) {
    const std::tm local = Tools::localTime(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local)};
}
}  // namespace

void MailCell::initUI() {
    Node* content = ui::addNode(this, kRowAt);
    Node* back = ui::addSlice(content, "ui_hd_2038.png", kRowBackSize);
    back->setName("mail");
    envelope_ = ui::addPicture(content, "mail_close.png", {-127, -20}, 0.8f);
    title_ = ui::addLabel(content, "", {0, 35}, kTitle);
    sender_ = ui::addLabel(content, "", {-76, 0}, kLine);
    date_ = ui::addLabel(content, "", {-76, -30}, kLine);
    // The tap leaves the touch to the list as well, so that a drag can begin on a row. The whole
    // content is scaled, not just its back.
    ui::onTap(back, [this] { onClick(); }, {.scale = 1.05f, .swallows = false, .visual = content});
}

void MailCell::setData(const MailData& mail) {
    mailId_ = mail.id;
    envelope_->setPicture(mail.read ? "mail_open.png" : "mail_close.png");
    title_->setString(mail.title);
    sender_->setString(ui::text("fajianren") + mail.sender);
    // The id doubles as the time of sending, so no separate date is needed.
    date_->setString(dateText(mail.id));
}

// The mail may have been claimed or replaced since the row was filled. If its id is no longer
// listed, the table is reloaded and nothing opens. Otherwise it is marked as read on the server
// and locally, and the row is filled again at once to show the open envelope.
void MailCell::onClick() {
    const auto mail = std::ranges::find(mails(), mailId_, &MailData::id);
    if (mail == mails().end()) return tableView->reloadData();
    SocketSendController::getInstance()->sendReadMail(mailId_);
    mail->read = true;
    setData(*mail);
    MailBoxPanel* panel = MailBoxPanel::create();
    panel->setData(*mail);
    panel->openPanel();
}

bool MailPanel::init() {
    setPanelSize(static_cast<int>(kPanelSize.width), static_cast<int>(kPanelSize.height));
    setTitle2("xinxiang");
    table_ = social::addList(this, this, kList);
    emptyLabel_ = ui::addText(this, "meiyoujian", {}, kEmpty);
    // Needs both the table and the label, so it comes after they are made.
    refreshFun();
    listen(events::kRefreshMail, [this] { refreshFun(); });
    return true;
}

void MailPanel::onExit() {
    // Read mails count too: the flash stops only when the list is empty.
    EventManager::dispatchEvent(mails().empty() ? events::kCloseEmailFlash : events::kPlayEmailFlash);
    Panel::onExit();
}

void MailPanel::refreshFun() {
    table_->reloadData();
    resetLa();
}

// The "no mail" label shows exactly while the list is empty.
void MailPanel::resetLa() { emptyLabel_->setVisible(mails().empty()); }

int MailPanel::numberOfCells(TableView*) { return static_cast<int>(mails().size()); }

Size MailPanel::cellSizeAt(TableView*, int) { return kRowSize; }

// A row whose index lies past the end is hidden and not filled, since reading the list there would
// be out of range. With three mails, index 3 gives a hidden cell.
TableCell* MailPanel::cellAt(TableView* table, int index) {
    auto* cell = social::reuseCell<MailCell>(table);
    const bool listed = index < numberOfCells(table);  // the server may have replaced the list
    cell->setVisible(listed);
    if (listed) cell->setData(mails()[index]);
    return cell;
}
