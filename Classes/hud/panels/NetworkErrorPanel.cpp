#include "hud/panels/NetworkErrorPanel.h"

#include "component/Button1.h"
#include "component/CommonTools.h"
#include "component/Ui.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"

namespace {
constexpr int kPanelWidth = 700;
constexpr int kPanelHeight = 250;
constexpr Point kMessageAt{0, 40};
constexpr ui::TextStyle kMessage = ui::style(kTextFont, 24, ui::palette(0));
constexpr Point kButtonAt{0, -60};
constexpr Size kButtonSize{146, 50};  // 9-slice "ui_hd_2026_0.png"
constexpr float kCaptionSize = 24;
constexpr Point kCaptionAt{0, 3};
}  // namespace

bool NetworkErrorPanel::init() {
    setPanelSize(kPanelWidth, kPanelHeight);
    setTitle2("warning");
    closeButton->setVisible(false);
    closable = false;
    ui::addText(this, "duanwangtishi", kMessageAt, kMessage);
    auto* button = add(Button1::create(), kButtonAt);
    button->setS9Button("ui_hd_2026_0.png", kButtonSize.width, kButtonSize.height);
    button->setName("duanwangqueren");
    button->setLabel(ui::text("duanwangqueren"), kCaptionSize, colors::kWhite, false, kCaptionAt);
    button->clickCallback = [this] { Reconnect(); };
    GameServer::getInstance()->closeSocket();
    return true;
}

// Until the new login nothing can go on, so nothing of the HUD, the guide's overlay and arrows included, may stand
// over the notice or take the taps meant for it: the panels' layer comes in front of all of it.
void NetworkErrorPanel::onEnter() {
    Panel::onEnter();
    CommonTools::bringToFront(getParent());
}

void NetworkErrorPanel::Reconnect() { GameExecuter::getInstance()->gameReLogin(); }
