#pragma once

struct ChengJiuDataBase;

// The player's progress in one achievement.
struct ChengJiuData {
    static constexpr int kLastStage = 3;

    int chengJiuId = 0;
    int count = 0;                           // the stage, 1 to 3; 4 when all are claimed
    int num = 0;                             // progress within the stage; -1 when all are claimed
    const ChengJiuDataBase* base = nullptr;  // the stage's row, when the table has it

    void reset();
    void resetNum() const;
    int getNum() const;
    bool isAllOver() const { return count == kLastStage + 1; }
    bool isOver() const;
};
