#pragma once

#include <string>

/// One stage of one achievement (chengjiu): a row of "sys_achievement.txt".
struct ChengJiuDataBase {
    /// The window of a counted stage whose count the full list carries in thousandths.
    static constexpr int kThousandthsWindow = -120;

    int id = 0;
    int stage = 0;
    std::string name;
    std::string description;
    int exp = 0;
    int diamond = 0;
    int target = 0;
    int window = 0;  // seconds: the table's minutes times 60

    bool isTimed() const { return window > 0; }
};

/// The player's progress in one achievement.
struct ChengJiuData {
    static constexpr int kLastStage = 3;

    int chengJiuId = 0;
    int stage = 0;                           // 1 to 3; 4 once every stage is claimed
    int num = 0;                             // the count of a counted stage; -1 once every stage is claimed
    const ChengJiuDataBase* base = nullptr;  // the stage's row; null when the table lacks it

    /// Points the record at its stage's row.
    void reset();
    /// Forgets the recorded times of a timed stage.
    void resetNum();
    int getNum() const;
    /// The stage can be claimed.
    bool isOver() const;
    bool isAllOver() const { return stage > kLastStage; }
};
