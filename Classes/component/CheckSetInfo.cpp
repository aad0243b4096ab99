/*
 * Builds a grid of option buttons and the number boxes beside it. A new button takes the place
 * that `nextPlace` derives from the count of `buttons`; `enlist` then names it, routes its click
 * to `clickFun` and adds it to the list. A click stores the button's index before it runs
 * `callback`, which can therefore read it.
 */
#include "component/CheckSetInfo.h"

#include <algorithm>
#include "component/Button1.h"
#include "component/Ui.h"

Button1* CheckSetInfo::addButton1(std::string_view name, Size size, bool fromFrame) {
    auto* button = add(Button1::create(), nextPlace(size));
    fromFrame ? button->setAll(name) : button->setFileName(name);
    return enlist(button);
}

Button1* CheckSetInfo::addScaleButton1(std::string_view pictureName, Size size, float scale, bool /*fromFrame*/) {
    // A button keeps its own scale at 1, so a holder does the scaling.
    auto* holder = ui::addNode(this, nextPlace(size * scale) - Point(0, yOffset));
    // The place already allows for `size * scale`, while the slice below is built at the full
    // `size`.
    holder->setScale(scale);
    auto* button = holder->add(Button1::create());
    button->setS9Button(scaleBackName, size.width, size.height);
    ui::addPicture(button, pictureName);
    return enlist(button);
}

Point CheckSetInfo::nextPlace(Size size) const {
    // The count is the new button's index, so this must run before `enlist`. With 5 columns, gaps
    // of 10 and a size of 100 by 40, index 7 is column 2 of row 1: x = `xOrigin` + 220, y = 50.
    const int count = static_cast<int>(buttons.size());
    return {xOrigin + count % columns * (xGap + size.width), count / columns * (yGap + size.height)};
}

Button1* CheckSetInfo::enlist(Button1* button) {
    button->setName(format("option%d", buttons.size()));
    button->clickCallback = [this](Button1* tapped) { clickFun(tapped); };
    return buttons.emplace_back(button);
}

void CheckSetInfo::clickFun(Button1* button) {
    // For a button that is not in the list the index equals `buttons.size()`.
    currentIndex = static_cast<int>(std::ranges::find(buttons, button) - buttons.begin());
    if (callback) callback(button);
}

void CheckSetInfo::setBackS9(std::string_view name, Size size) {
    background = ui::addSlice(this, name, size);
    background->setAnchorPoint(anchor::kLeft);
}

void CheckSetInfo::setBrithdayEditBox(std::string_view backFrame, Size size, Point monthAt, Point dayAt) {
    monthBox = addNumberBox(backFrame, size, monthAt, 2, kMonthTag);
    dayBox = addNumberBox(backFrame, size, dayAt, 2, kDayTag);
    const ui::TextStyle unit = ui::style(kTextFont, 20, ui::palette(2));
    ui::addText(monthBox, "yue", {47, 17}, unit);
    ui::addText(dayBox, "ri", {47, 17}, unit);
}

void CheckSetInfo::setEditAgeBox(std::string_view backFrame, Size size, Point at) {
    ageBox = addNumberBox(backFrame, size, at, 3, kAgeTag);
}

EditBox* CheckSetInfo::addNumberBox(std::string_view backFrame, Size size, Point at, int digits, int tag) {
    auto* box = add(EditBox::create(size, backFrame), at);
    box->setInputMode(EditBox::InputMode::Numeric);
    box->setMaxLength(digits);
    box->setTag(tag);
    return box;
}
