#include "hud/panels/NetworkErrorPanel.h"

#include "component/CommonTools.h"
#include "component/Ui.h"
#include "net/GameExecuter.h"
#include "net/GameServer.h"

namespace {
constexpr Size kPanelSize{700, 250};
constexpr Point kMessageAt{0, 40};
constexpr Point kButtonAt{0, -60};
constexpr Size kButtonSize{146, 50};
}  // namespace

bool NetworkErrorPanel::init() {
    initFramed(kPanelSize, "warning");
    closeButton->setVisible(false);
    closable = false;
    ui::addText(this, "duanwangtishi", kMessageAt, {.size = 24, .color = ui::kBrown, .wrap = 620});
    ui::addTextButton(
        this, "duanwangqueren", kButtonAt, [this] { Reconnect(); }, kButtonSize, "ui_hd_2026_0.png");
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
