/*
 * Shows the signature as a label and swaps in an edit box while it is typed; both work on the one
 * string in the player's record. setEditBox has to come first, since the callbacks use the box and
 * the label that it makes.
 */
#include "social/profile/EditBoxNew.h"

#include "component/Ui.h"
#include "data/PlayerDataManager.h"
#include "hud/GameUILayer.h"
#include "social/profile/ProfileCard.h"

namespace {
constexpr size_t kMaxBytes = 120;
constexpr Color kHintColor{206, 202, 194};

std::string& signature() { return PlayerDataManager::getInstance()->headInfo.signature; }
}  // namespace

void EditBoxNew::setEditBox(Size size, std::string_view background, int maxLength, int fontSize) {
    box_ = add(EditBox::create(size, background));
    box_->setName("signature");
    box_->setMaxLength(maxLength);
    box_->setFont(kTextFont, fontSize);
    box_->setFontColor(colors::kBlack);
    box_->setDelegate(this);
    // Where the card's plate, 10 px further left, puts its text.
    display_ = ui::addLabel(this, "", {-240, 47},
                            ui::style(kTextFont, 24, profile::kSignatureColor).anchored(anchor::kTopLeft).wrapped(490));
    showSignature();
}

void EditBoxNew::showSignature() {
    display_->setVisible(true);
    display_->setString(signature().empty() ? ui::text("headedit") : signature());
    display_->setTextColor(signature().empty() ? kHintColor : profile::kSignatureColor);
}

void EditBoxNew::editBoxEditingDidBegin(EditBox*) {
    display_->setVisible(false);
    // Loaded from the record and not from the label, so the hint shown for an empty signature
    // never becomes text to edit.
    box_->setText(signature());
}

void EditBoxNew::editBoxTextChanged(EditBox*, const std::string& text) {
    // size() counts bytes, not characters: 40 UTF-8 characters of three bytes make 120 and pass,
    // one more empties the box.
    if (text.size() <= kMaxBytes) return;
    GameUILayer::showTip("headedit");
    box_->setText("");
}

void EditBoxNew::editBoxEditingDidEnd(EditBox*) {
    signature() = box_->getText();
    box_->setText("");
    showSignature();
}
