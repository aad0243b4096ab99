/*
 * Shows the connection-lost text; closePanel() first closes the panel and then starts the new
 * login through gameReLogin().
 */
#include "hud/panels/NetErrorPanel.h"

#include "component/Ui.h"
#include "net/GameExecuter.h"

bool NetErrorPanel::init() {
    initFramed({700, 250}, "warning");
    ui::addText(this, "netErrorClose", {}, {.size = 24, .color = ui::kBrown, .wrap = 620});
    return true;
}

void NetErrorPanel::closePanel() {
    Panel::closePanel();
    GameExecuter::getInstance()->gameReLogin();
}
