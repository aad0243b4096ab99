/*
 * Requests the notice pictures and lays them out side by side in a pager once their addresses
 * arrive. The arrow buttons turn a page by giving the pager its new page, direction and starting
 * offset before they start the move. The pager raises an event when it comes to rest, and the
 * arrows are then set again from the page reached, which also covers swipes. A tick box stores the
 * player's wish not to see the window again that day.
 */
#include "social/notice/NoticePanel.h"

#include "component/Button1.h"
#include "component/PanelManager.h"
#include "data/GameEvents.h"
#include "data/SettingKeys.h"
#include "net/HttpSprite.h"
#include "net/SocketSendController.h"
#include "social/SocialUi.h"
#include "social/notice/Scroll1.h"
#include "social/rewards/EveryDayPanel.h"

namespace {
constexpr Size kPanelSize{859, 573};
// This and the content's position cancel out (-420 + 420 and -220 + 220), which puts the first
// picture at the panel's centre.
constexpr Point kPagerAt{-420, -220};
// The pictures lie on a node in the middle of the pager's first page, a page step apart.
constexpr Point kContentAt{420, 220};
constexpr Point kTickAt{-360, -250};
}  // namespace

bool NoticePanel::init() {
    SocketSendController::getInstance()->sendNoticeImage();
    listen(events::kNoticeImageLoad,
           [this](const Event& event) { initUrls(event.valueOr(std::vector<std::string>{})); });
    listen(events::kNoticeArrowDisplay, [this] { initArrow(); });
    // Opening closes the other panels, but for the day's reward: the same login brings it just before the notices, so
    // closing it would book the reward unseen and never show tomorrow's.
    closeOthersFirst = std::ranges::none_of(PanelManager::getInstance()->panelStack, [](const Ref<Panel>& panel) {
        return dynamic_cast<EveryDayPanel*>(panel.get()) != nullptr;
    });
    backNode = social::addBack(this, "ui_notice_panel.png", kPanelSize);
    pager_ = add(Scroll1::create(), kPagerAt);
    content_ = ui::addNode(pager_, kContentAt);
    social::addCloseButton(this, {380, 245});
    leftArrow_ = ui::addGreyButton(this, "90141.png", {-425, 0}, [this] { changeLeft(); });
    rightArrow_ = ui::addGreyButton(this, "90141_1.png", {425, 0}, [this] { changeRight(); });
    for (Button1* arrow : {leftArrow_, rightArrow_}) {
        arrow->pressScale = 1.2f;
        // Hidden until the number of pictures is known; with a single one they stay hidden.
        arrow->setVisible(false);
    }

    Button1* tickBox = add(Button1::create(), kTickAt);
    tickBox->setName("ui_notice_show.png");
    tickBox->setFileName("ui_notice_show.png");
    tickBox->pressScale = 1;
    tickBox->clickCallback = [this] { display(); };
    tick_ = ui::addPicture(this, "90052_2.png", kTickAt);
    // The tick starts hidden each time, whatever the settings hold.
    tick_->setVisible(false);
    ui::addText(this, "noticetip", {-220, -250}, ui::style(kTextFont, 30, {170, 170, 170}));
    return true;
}

// Places picture 0 at x = 0, picture 1 at 859 and picture 2 at 1718, in step with the pager's
// resting offsets. The page count is set from the same list, so an empty one gives no pages.
void NoticePanel::initUrls(const std::vector<std::string>& addresses) {
    if (addresses.size() >= 2) rightArrow_->setVisible(true);
    Point at{};
    for (const std::string& address : addresses) {
        // Splits after the last slash: "a/b.png" becomes "a/" and "b.png". Without a slash, rfind
        // gives npos, and adding 1 wraps it to 0, so the whole text is the name.
        const size_t nameStart = address.rfind('/') + 1;  // 0 without a "/"
        content_->add(HttpSprite::createHttpSprite(address.substr(0, nameStart), address.substr(nameStart)), at);
        at.x += Scroll1::kPageStep;
    }
    pager_->setNum(static_cast<int>(addresses.size()));
    // One list is enough; a second would lay its pictures over the first, starting again at x = 0.
    stopListening(events::kNoticeImageLoad);
}

void NoticePanel::initArrow() {
    leftArrow_->setVisible(pager_->getPage() > 0);
    rightArrow_->setVisible(pager_->getPage() < pager_->getNum() - 1);
}

// The start is the resting offset of the old page, so it uses page and not page - 1: from page 2
// the move starts at -1718 and ends at -859. readyMove comes last, as the move relies on the three
// values set before it.
void NoticePanel::changeLeft() {
    const int page = pager_->getPage();
    if (page == 0) return;
    pager_->setPage(page - 1);
    rightArrow_->setVisible(page - 1 < pager_->getNum() - 1);
    pager_->setFlag(false);
    pager_->setStart(-Scroll1::kPageStep * page);
    pager_->readyMove();
    if (page - 1 == 0) leftArrow_->setVisible(false);
}

// Mirrors changeLeft. With three pages, a press on page 0 shows the left arrow and keeps the right
// one; the next press reaches page 2 and hides the right one.
void NoticePanel::changeRight() {
    const int page = pager_->getPage();
    if (page >= pager_->getNum() - 1) return;
    pager_->setPage(page + 1);
    leftArrow_->setVisible(true);
    pager_->setFlag(true);
    pager_->setStart(-Scroll1::kPageStep * page);
    pager_->readyMove();
    if (page + 1 == pager_->getNum() - 1) rightArrow_->setVisible(false);
}

// The tick keeps the window closed for the rest of the day.
void NoticePanel::display() {
    // The tick's visibility is the state itself, so each press reverses it.
    const bool ticked = !tick_->isVisible();
    tick_->setVisible(ticked);
    settings().setBool(settingKeys::kNoticeTicked, ticked);
    if (ticked) {
        // The date is written only on ticking; unticking leaves the old one stored and just clears
        // the flag.
        settings().setInt(settingKeys::kNoticeMonth, social::today().tm_mon);
        settings().setInt(settingKeys::kNoticeDay, social::today().tm_mday);
        tick_->runAction(act::sequence(act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1)));
    }
    settings().flush();
}
