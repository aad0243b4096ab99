/*
 * Moves the sign-in calendar from one date to another and records a signature, which earns one
 * badge.
 */
#include "social/sign/SignData.h"

#include <algorithm>

void SignState::advanceTo(int newDay, int newMonth, int daysOfMonth) {
    if (newDay != day || newMonth != month) signedToday = false;
    if (newMonth != month) {
        badges = 0;
        dayStates.clear();
    }
    day = newDay;
    month = newMonth;
    dayStates.resize(daysOfMonth, kNotSigned);
    // On the 5th, the unsigned 1st to 4th become missed while the 5th stays open. The unary plus
    // makes the enumerators ints, like the elements.
    std::replace(dayStates.begin(), dayStates.begin() + day - 1, +kNotSigned, +kMissed);
}

void SignState::signToday() {
    signedToday = true;
    // Needs advanceTo first, which sets day and sizes the list.
    dayStates[day - 1] = kSigned;
    ++badges;
}

int SignState::signedDays() const { return static_cast<int>(std::ranges::count(dayStates, kSigned)); }
