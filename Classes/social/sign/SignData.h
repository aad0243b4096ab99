#pragma once

#include <vector>

/// The month's sign-in calendar.
struct SignState {
    enum DayState { kNotSigned = 0, kSigned = 1, kMissed = 2 };

    bool signedToday = false;
    std::vector<int> dayStates;  // from the 1st
    int day = 0;                 // the date that the state was last taken for
    int month = 0;               // 1 to 12
    int badges = 0;

    /// Brings the state to a date: a new day can be signed, a new month starts empty, past unsigned days are missed.
    void advanceTo(int newDay, int newMonth, int daysOfMonth);
    void signToday();
    int signedDays() const;
};
