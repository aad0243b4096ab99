#pragma once

#include <string>

// Rows of the feature tables that the player's state holds.

// Chongzhi: a recharge product, or with a price of 0 a coin pack.
struct ChongZhiData {
    int id = 0;
    std::string sname;
    int rmb = 0;
    int number = 0;  // diamonds bought; of a coin pack, diamonds paid

    // The coins of this pack, the `rowIndex`-th of its list, at the player's level.
    int getNumByLv(int rowIndex) const;
};

struct RechargeAwardData {
    int itemId = 0;
    int count = 0;
};

// Chengjiu: one stage of an achievement.
struct ChengJiuDataBase {
    int id = 0;
    int level = 0;  // the stage
    std::string name;
    std::string description;
    int exp = 0;
    int diamond = 0;
    int num = 0;   // the target
    int time = 0;  // seconds; above 0 the target must be met within this window
};

// A guide movie.
struct NewGuildData {
    std::string sname;  // the clip that the movie panel plays
    int id = 0;
    int iLevel = 0;
};

struct SignGiftData {
    int id = 0;  // the item
    std::string name;
    int num = 0;  // its cost in badges
};

struct NewerTask {
    int id = 0;
    int exp = 0;
    int gold = 0;
    int diamond = 0;
    int num = 0;
    int type = 0;
    std::string title;
    std::string content;
};

// Niudan: a gacha prize.
struct NiuDanData {
    int itemId = 0;
    int type = 0;
    int num = 0;
};

// Dongwu: the clip counts of an animal.
struct DongWuMcNum {
    int first = 0;
    int second = 0;
};
