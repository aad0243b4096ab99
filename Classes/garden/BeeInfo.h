#pragma once

#include <string>

// A kind of bee. Weights are in milligrams.
struct BeeModel {
    std::string name;
    int exp = 0;
    int min = 0;
    int max = 0;
};

// A bee of the album, or one catch. Jin, yin and tong are the gold, silver and bronze cups.
struct BeeInfo {
    enum Cup { Bronze, Silver, Gold };
    static constexpr int kNoFlower = -1;

    int id = 0;
    int fower1 = 0;  // the flowers that attract it
    int fower2 = 0;
    bool isGet = false;
    int weightInt = 0;
    std::string weightStr;
    bool jin = false, yin = false, tong = false;           // won
    bool jinGet = false, yinGet = false, tongGet = false;  // reward taken

    // One catch as the server tells it; any cup code but 0 and 1 is gold.
    static BeeInfo caught(int beeId, int milligrams, int cupCode);
    static std::string gramsText(int milligrams);

    bool hasWon(int cup) const { return cup == Bronze ? tong : cup == Silver ? yin : jin; }
    bool mayClaim(int cup) const { return hasWon(cup) && !(cup == Bronze ? tongGet : cup == Silver ? yinGet : jinGet); }
};
