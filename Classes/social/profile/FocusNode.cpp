/*
 * Holds at most one chooser and moves what was typed in it into the player's record before it
 * goes, whether another one replaces it or removeNode closes it.
 */
#include "social/profile/FocusNode.h"

#include "component/CheckSetInfo.h"
#include "component/CommonTools.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "social/profile/ProfileCard.h"

namespace {
constexpr int kMaxAge = 999;
}  // namespace

void FocusNode::setAddChild(CheckSetInfo* chooser) {
    // Reads the old chooser's boxes while they still exist. Replacing a chooser this way does not
    // call closed.
    getDataTag();
    removeAllChildren();
    chooser_ = add(chooser);
    CommonTools::touchCallBack(chooser->background, [this](const Touch&, Node*, CommonTools::Phase phase) {
        if (phase == CommonTools::Phase::BeganOutside) removeNode();
        return phase == CommonTools::Phase::BeganInside;
    });
}

void FocusNode::removeNode() {
    if (!chooser_) return;
    getDataTag();
    // chooser_ is null before closed runs, so a removeNode from there returns at once.
    std::exchange(chooser_, nullptr)->removeFromParent();
    if (closed) closed();
}

void FocusNode::getDataTag() const {
    if (!chooser_) return;
    PlayerProfile& card = PlayerDataManager::getInstance()->headInfo;
    if (chooser_->monthBox) {
        const int month = leadingInt(chooser_->monthBox->getText());
        const int day = leadingInt(chooser_->dayBox->getText());
        // An impossible date such as 31 April leaves month, day and sign as they were. A possible
        // one has a month from 1 to 12, so starSignOf below has a value to dereference.
        if (!brithdayTrue(month, day)) return;
        card.birthMonth = month;
        card.birthDay = day;
        card.starSign = *profile::starSignOf(month, day);
    } else if (chooser_->ageBox) {
        const int age = leadingInt(chooser_->ageBox->getText());
        if (age >= 0 && age <= kMaxAge) card.age = age;
    }
}

bool FocusNode::brithdayTrue(int month, int day) {
    constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= std::ssize(kLongest) && day >= 1 && day <= kLongest[month - 1];
}
