#include "social/profile/EditBoxNew.h"

#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "social/profile/ProfileCard.h"

namespace {
constexpr size_t kMaxLetters = 40;
constexpr size_t kMaxBytes = 120;
constexpr Color kHintColor{176, 170, 160};

std::string& signature() { return PlayerDataManager::getInstance()->headInfo.signature; }
}  // namespace

bool EditBoxNew::init() {
    ui::addSlice(this, "ui_hd_1042.png", {541, 122});
    box_ = add(EditBox::create({520, 122}));
    box_->setName("signature");
    box_->setMaxLength(kMaxLetters);
    box_->setFont(kTextFont, 20);
    box_->setFontColor(colors::kBlack);
    box_->setDelegate(this);
    display_ = ui::addLabel(this, "", {-245, 47}, {.size = 24, .anchor = anchor::kTopLeft, .wrap = 490});
    showSignature();
    return true;
}

void EditBoxNew::showSignature() {
    display_->setVisible(true);
    display_->setString(signature().empty() ? ui::text("headedit") : signature());
    display_->setTextColor(signature().empty() ? kHintColor : profile::kSignatureColor);
}

void EditBoxNew::editBoxEditingDidBegin(EditBox*) {
    display_->setVisible(false);
    box_->setText(signature());
}

void EditBoxNew::editBoxTextChanged(EditBox*, const std::string& text) {
    if (text.size() <= kMaxBytes) return;
    GameUILayer::showTip("headedit");
    box_->setText("");
}

void EditBoxNew::editBoxEditingDidEnd(EditBox*) {
    signature() = box_->getText();
    box_->setText("");
    showSignature();
}
