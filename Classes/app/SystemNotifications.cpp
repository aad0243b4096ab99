/*
 * Builds an announcement popup with scrolling text and one button, and attaches it to the login
 * scene, bringing that scene up if another is running. setStr does all the building; after that
 * the popup only reacts to taps. The button may log in, then either closes the popup or disappears
 * itself. An invisible picture counts taps, opens a host field and, on a further tap, stores the
 * host, reconnects and closes the popup.
 */
#include "app/SystemNotifications.h"

#include "app/HelloWorld.h"
#include "app/HostSettings.h"
#include "component/Button1.h"
#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "data/SettingKeys.h"
#include "data/TextFields.h"
#include "net/GameServer.h"
#include "net/SocketSendController.h"

namespace {

constexpr Size kPanelSize{740, 512};
constexpr Size kPaperSize{650, 370};
constexpr Point kHeaderAt{0, 203};
constexpr Point kConfirmAt{0, -214};
constexpr Rect kTextView{-296, -162, 600, 325};
constexpr Point kHiddenSpotAt{-320, 220};
constexpr ui::TextStyle kTitle = ui::style(kTextFont, 38, {255, 242, 207});
constexpr ui::TextStyle kAnnouncement =
    ui::style(kTextFont, 20, {125, 125, 125}).anchored(anchor::kBottomLeft).aligned(Align::Left).wrapped(600);
constexpr Size kHostFieldSize{550, 55};
constexpr Point kHostFieldAt{0, 225};
constexpr int kTapsToOpenHostField = 8;
constexpr std::string_view kPopupName = "announcement";

// An empty stored value counts as not set.
std::string storedOr(std::string_view key, const std::string& fallback) {
    const std::string stored = settings().getString(key);
    return stored.empty() ? fallback : stored;
}

}  // namespace

// Meant for one call on a fresh popup, since each call adds the panels, text and button again.
void SystemNotifications::setStr(const std::string& text) {
    ui::addSlice(this, "ui_notice_panel.png", kPanelSize);
    ui::addSlice(this, "ui_notice_panel2.png", kPaperSize);
    ui::addPicture(this, "ui_notice_header.png", kHeaderAt);
    ui::addText(this, "xitonggao", kHeaderAt, kTitle);
    addText(text);

    Button1* button = add(Button1::create(), kConfirmAt);
    button->setAll("ui_notice_button.png");
    button->setName("iknow");
    button->clickCallback = [this](Button1* pressed) { confirm(pressed); };
    button->addChild(CommonTools::addLabel4("iknow", 32, 5), 1);
    addHiddenSpot();

    HelloWorld* scene = HelloWorld::running();
    logLine(scene ? "Current scene is HelloWorld" : "Current scene is not HelloWorld, replace it!");
    // The assignment inside the call leaves scene pointing at the login scene for the lines below,
    // whichever case applied.
    if (!scene) director().replaceScene(scene = HelloWorld::getInstance());
    // Taking the old popup away before adding this one keeps a single popup under the name, so a
    // new announcement replaces the last.
    if (Node* earlier = scene->getChildByName(kPopupName)) earlier->removeFromParent();
    setName(kPopupName);
    scene->add(this, visibleSize().center());
}

void SystemNotifications::addText(const std::string& text) {
    ScrollView* view = add(ScrollView::create(kTextView.size), kTextView.origin);
    view->setDirection(ScrollView::Direction::Vertical);
    const Label* label = ui::addLabel(view->getContainer(), text, {}, kAnnouncement);
    const float height = label->getContentSize().height;
    view->setContentSize({kTextView.size.width, height});
    // Lines the top of the text up with the top of the view. In a view 325 high, text of 500 puts
    // the container at -175 and text of 100 puts it at 225. Only text taller than the view can be
    // dragged.
    view->getContainer()->setPositionY(kTextView.size.height - height);
    view->setTouchEnabled(height > kTextView.size.height);
}

void SystemNotifications::confirm(Button1* button) {
    // A pushed announcement always leads on and stays; a stored one leads on only while the server is open.
    if (staysOpen || PlayerDataManager::getInstance()->gongGaoShown) SocketSendController::getInstance()->login();
    if (!staysOpen) return removeFromParent();
    // Disabled as well as hidden, so a popup that stays cannot send the login twice.
    button->setEnabled(false);
    button->setVisible(false);
}

// For testers: enough taps on the top left corner open a field for another login host.
void SystemNotifications::addHiddenSpot() {
    Sprite* spot = ui::addPicture(this, "ui_gift_showb.png", kHiddenSpotAt);
    spot->setOpacity(0);
    CommonTools::onClick2(
        spot, spot, [this] { tapHiddenSpot(); }, true, 1.1f);
}

void SystemNotifications::tapHiddenSpot() {
    // hostField_ also serves as the state: it is null while taps are counted. Taps 1 to 7 only
    // count, the 8th opens the field with the stored host, and the 9th switches to whatever the
    // field then holds.
    if (hostField_) return switchHost(hostField_->getText());
    if (++taps_ < kTapsToOpenHostField) return;
    hostField_ = add(EditBox::create(kHostFieldSize, "ui_id.png"), kHostFieldAt);
    hostField_->setInputMode(EditBox::InputMode::SingleLine);
    hostField_->setReturnType(EditBox::ReturnType::Done);
    hostField_->setText(settings().getString(settingKeys::kTesterHost));
}

void SystemNotifications::switchHost(const std::string& host) {
    // Stored and flushed before the connection is tried, so the choice is kept even if reConnect
    // fails.
    settings().setString(settingKeys::kTesterHost, host);
    settings().flush();
    PlayerDataManager::getInstance()->serverShortName = hosts::shortName(host);
    const std::string name = settings().getString(settingKeys::kPlayerName);
    const auto port = static_cast<uint16_t>(leadingInt(settings().getString(settingKeys::kLoginPort)));
    if (GameServer::getInstance()->reConnect(host, port)) {
        // The account is sent only over a successful connection. The publisher id falls back to
        // the player name and the package version to a fixed text.
        SocketSendController::getInstance()->sendAccount(
            name, storedOr(settingKeys::kPublisherId, name),
            storedOr(settingKeys::kPackageVersion, "com.game.glenfold,1.3.3,0"));
    }
    removeFromParent();
}
