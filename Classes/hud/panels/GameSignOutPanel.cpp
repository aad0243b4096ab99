#include "hud/panels/GameSignOutPanel.h"

#include "component/Ui.h"
#include "data/GameEvents.h"

namespace {
constexpr Size kPanelSize{427, 566};
constexpr Point kPictureAt{0, 135};
constexpr Point kQuestionAt{0, -35};
constexpr Size kButtonSize{146, 94};
constexpr Point kQuitAt{-110, -200};
constexpr Point kStayAt{110, -200};

void addAnswer(Node* panel, const char* back, const char* mark, Point at, ui::Callback onTap) {
    ControlButton* button = ui::addButton(panel, back, at, std::move(onTap));
    button->setContentSize(kButtonSize);
    ui::addPicture(button, mark, kButtonSize.center());
}
}  // namespace

bool GameSignOutPanel::init() {
    initFramed(kPanelSize, "warning");
    closeOthersFirst = false;  // the network notice and the guide's panels must outlive a "no"
    ui::addPicture(this, "quit_evening.png", kPictureAt);
    ui::addText(this, "WhetherToQuitTheGame", kQuestionAt, {.size = 45, .color = ui::kBrown, .wrap = 360});
    addAnswer(this, "ui_hd_2026_7.png", "ui_hd_2087_0.png", kQuitAt, [this] { SignTouchHandler(); });
    addAnswer(this, "ui_hd_2026_6.png", "ui_hd_2087_1.png", kStayAt, [this] { closePanel(); });
    return true;
}

void GameSignOutPanel::SignTouchHandler() { customEvents().dispatch(events::kSignOutGame); }
