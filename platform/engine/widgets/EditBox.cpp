/*
 * A one-line text field that types at the end of its text. All boxes share one focus, which a tap
 * sets and which tells the keyboard's side where to send letters. Typing and deleting go through
 * changeTo, which stores the text and tells the delegate. Labels, caret and scroll position are
 * derived in refresh, so a change to text, font or focus must be followed by it.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// The letters' inset from either side of the box.
constexpr float kPadding = 5;
constexpr float kCaretWidth = 2;

// The single box being edited, for all boxes together; null when there is none.
Weak<EditBox>& focus() { return immortal<Weak<EditBox>>(); }

}  // namespace

bool EditBox::init(Size size, std::string_view background) {
    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
    if (!background.empty()) add(NineSlice::create(background, size), size.center());

    // The field clips letters that slide out to the left, while the background stays outside it
    // and is drawn whole. A box 200 wide leaves a field of 190.
    Node* field = add(Node::create(), {kPadding, 0});
    field->setContentSize({size.width - 2 * kPadding, size.height});
    field->setClipping(true);
    for (Label** label : {&label_, &placeholder_}) {
        *label = field->add(Label::create({}, {}, size.height * 0.55f), {0, size.height / 2});
        (*label)->setAnchorPoint(anchor::kLeft);
    }
    placeholder_->setTextColor(colors::kGrey);
    // A hint wider than the box is narrowed to it rather than cut off.
    placeholder_->setMaxWidth(size.width - 2 * kPadding);
    caret_ = field->add(ColorLayer::create(colors::kWhite, {kCaretWidth, size.height * 0.6f}), {0, size.height * 0.2f});
    // Uses both labels and the caret, so it can run only once all three exist.
    refresh();

    TouchListener* touch = addTouchListener();
    touch->swallows = true;
    touch->began = [this](const Touch& t) {
        return enabled_ && isShown() && containsWorldPoint(t.location) && !isClippedAt(t.location);
    };
    // Editing starts on release, and only if the finger is still over the box.
    touch->ended = [this](const Touch& t) {
        if (containsWorldPoint(t.location)) beginEditing();
    };
    return true;
}

// Neither the length limit nor the input mode is applied here, and the delegate is not told; those
// belong to typed input.
void EditBox::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(std::string_view text) { placeholder_->setString(text); }

void EditBox::setPlaceholderColor(Color color) { placeholder_->setTextColor(color); }

void EditBox::setFont(std::string_view font, float size) {
    for (Label* label : {label_, placeholder_}) {
        label->setFont(font);
        label->setFontSize(size);
    }
    // Another font changes the text's width, on which the caret's place depends.
    refresh();
}

void EditBox::setFontColor(Color color) {
    label_->setTextColor(color);
    caret_->setColor(color);
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) endEditing();
}

EditBox* EditBox::focused() { return focus(); }

void EditBox::beginEditing() {
    if (focused() == this) return;
    // The former box finishes first, with its delegate calls, before this one takes the focus.
    if (focused()) focused()->endEditing();
    focus() = this;
    refresh();
    caret_->runAction(act::repeatForever(act::sequence(act::fadeIn(0.1f), act::delay(0.5f), act::fadeOut(0.4f))));
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (focused() != this) return;
    // The focus goes first: refresh reads it to hide the caret, and a delegate that calls
    // endEditing again then returns at the check above.
    focus().reset();
    refresh();
    caret_->stopAllActions();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // Tested again because the call before may have cleared the delegate.
    if (delegate_) delegate_->editBoxReturn(this);
}

// Counts code points rather than bytes, and drops unfit letters one by one. In numeric mode with a
// limit of 4, typing "a345" after "12" gives "1234".
void EditBox::insertText(std::string_view typed) {
    std::u32string letters = utf8::decode(text_);
    for (const char32_t letter : utf8::decode(typed)) {
        // Outside numeric mode this keeps out control characters such as tabs and line breaks.
        const bool fitsMode = mode_ == InputMode::Numeric ? letter >= '0' && letter <= '9' : letter >= ' ';
        if (fitsMode && (maxLength_ == 0 || letters.size() < maxLength_)) letters += letter;
    }
    changeTo(utf8::encode(letters));
}

void EditBox::deleteBackward() {
    const std::u32string letters = utf8::decode(text_);
    // Works on decoded letters so that a character of several bytes goes as a whole.
    if (!letters.empty()) changeTo(utf8::encode(letters.substr(0, letters.size() - 1)));
}

void EditBox::changeTo(std::string_view text) {
    // Input that was rejected entirely leaves the text equal, and the delegate hears nothing.
    if (text == text_) return;
    setText(text);
    if (delegate_) delegate_->editBoxTextChanged(this, std::string(text));
}

void EditBox::onExit() {
    // Leaving the scene gives up the focus without the delegate calls of endEditing.
    if (focused() == this) {
        focus().reset();
        refresh();
    }
    Node::onExit();
}

void EditBox::refresh() {
    const bool editing = focused() == this;
    label_->setString(text_);
    placeholder_->setVisible(text_.empty());
    caret_->setVisible(editing);

    // While a long text is typed, its end is what shows.
    const float width = label_->getContentSize().width;
    const float room = getContentSize().width - 2 * kPadding - kCaretWidth;
    // In a box 200 wide room is 188. Text 230 wide moves to -42 while editing, which puts the
    // caret at 188, just inside the field. Without focus the text shows from its start.
    label_->setPositionX(editing ? std::min(0.f, room - width) : 0);
    caret_->setPositionX(label_->getPositionX() + width);
}

}  // namespace engine
