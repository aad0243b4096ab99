/*
 * Asks whether to leave the game and offers two picture buttons. The first dispatches kSignOutGame
 * and leaves the rest to whoever listens for it, without closing the panel itself; the second just
 * closes the panel.
 */
#include "hud/panels/GameSignOutPanel.h"

#include "component/Button1.h"
#include "component/Ui.h"
#include "data/GameEvents.h"

namespace {
constexpr int kPanelWidth = 427;
constexpr int kPanelHeight = 566;
constexpr Point kQuestionAt{0, 40};
constexpr ui::TextStyle kQuestion = ui::style(kTextFont, 45, ui::palette(0));
constexpr Size kButtonSize{146, 94};  // 9-slice
constexpr Point kQuitAt{-110, -200};
constexpr Point kStayAt{110, -200};

// The mark serves twice, as the button's name and as the picture laid over its nine-slice back, so
// a change of picture also renames the button.
void addAnswer(Node* panel, const char* back, const char* mark, Point at, ui::Callback onTap) {
    auto* button = panel->add(Button1::create(), at);
    button->setS9Button(back, kButtonSize.width, kButtonSize.height);
    button->setName(mark);
    ui::addPicture(button, mark);
    button->clickCallback = std::move(onTap);
}
}  // namespace

bool GameSignOutPanel::init() {
    setPanelSize(kPanelWidth, kPanelHeight);
    setTitle2("warning");
    closeOthersFirst = false;  // the network notice and the guide's panels must outlive a "no"
    ui::addText(this, "WhetherToQuitTheGame", kQuestionAt, kQuestion);
    addAnswer(this, "ui_hd_2026_7.png", "ui_hd_2087_0.png", kQuitAt, [this] { SignTouchHandler(); });
    addAnswer(this, "ui_hd_2026_6.png", "ui_hd_2087_1.png", kStayAt, [this] { closePanel(); });
    return true;
}

void GameSignOutPanel::SignTouchHandler() { customEvents().dispatch(events::kSignOutGame); }
