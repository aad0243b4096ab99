/*
 * Asks for a farm name, checks it and sends it to the server. After init() the close button is
 * hidden and a tap outside does not close the panel; offerRenaming() brings the button back. On
 * confirming, btnTouchHandler() puts the text through refusalOf(): a refusal shows a tip and
 * leaves the panel open, while a good name is sent, moves the guide on and closes the panel.
 */
#include "hud/panels/SetGameNamePanel.h"

#include "component/Ui.h"
#include "hud/GameUILayer.h"
#include "hud/guide/NewbieGuideController.h"
#include "net/SocketSendController.h"

namespace {
constexpr int kPanelWidth = 860;
constexpr int kPanelHeight = 300;
constexpr Size kNameBoxSize{630, 50};
constexpr Color kNameColor{132, 106, 35};
constexpr Point kConfirmAt{350, -4};
// Compared with std::string::size(), so it counts bytes: in UTF-8, 21 plain letters fit, but just
// seven characters of three bytes each.
constexpr size_t kMaxNameBytes = 21;
constexpr int kReservedNames = 6;
}  // namespace

bool SetGameNamePanel::init() {
    setPanelSize(kPanelWidth, kPanelHeight);
    setTitle2("newbieGUideFarmName");
    closeButton->setVisible(false);
    closeOnOutsideTouch = false;

    nameBox_ = add(EditBox::create(kNameBoxSize, "ui_hd_2068.png"));
    nameBox_->setName("farmName");
    nameBox_->setFont(kTextFont, 26);
    nameBox_->setFontColor(kNameColor);
    nameBox_->setPlaceholder(ui::text("PleaseEnterName"));
    nameBox_->setReturnType(EditBox::ReturnType::Done);
    nameBox_->setInputMode(EditBox::InputMode::SingleLine);

    Node* confirm = ui::addButton(this, "ui_hd_2032_0.png", kConfirmAt, [this] { btnTouchHandler(); });
    ui::addPicture(confirm, "ui_hd_2032_3.png", confirm->getContentSize().center());
    return true;
}

void SetGameNamePanel::offerRenaming(const std::string& currentName) {
    nameBox_->setText(currentName);
    closeButton->setVisible(true);
}

// True means that the name is refused. It has to equal one of the six reserved texts completely; a
// longer name that contains one passes this test.
bool SetGameNamePanel::nameLimit(const std::string& name) {
    logLine("------%s", name);
    for (int n = 1; n <= kReservedNames; ++n) {
        if (name == ui::text(format("reservedName%d", n))) return true;
    }
    return false;
}

const char* SetGameNamePanel::refusalOf(const std::string& name) {
    if (name.size() > kMaxNameBytes) return "nameLen7";
    if (name.empty()) return "nameNotNul";
    if (name.find(' ') != std::string::npos) return "nameNotSpace";
    return nameLimit(name) || CommonTools::haveMin(name) ? "minganzi" : nullptr;
}

void SetGameNamePanel::btnTouchHandler() {
    const std::string name = nameBox_->getText();
    if (const char* refusal = refusalOf(name)) return GameUILayer::showTip(refusal);
    SocketSendController::getInstance()->sendSetName(name);
    NewbieGuideController::getInstance()->playSetNameOver();
    closePanel();
}
