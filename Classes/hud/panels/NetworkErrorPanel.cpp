#include "hud/panels/NetworkErrorPanel.h"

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

void NetworkErrorPanel::Reconnect() { GameExecuter::getInstance()->gameReLogin(); }
