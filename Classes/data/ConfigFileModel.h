#pragma once

#include <array>
#include <string>
#include <vector>

// A row of one of the seven shop and item tables. What a table does not fill stays 0 or empty.
struct ConfigFileModel {
    struct Price {
        int type = 0;  // a MoneyType; 0 is an empty pair
        int amount = 0;
    };

    int id = 0;
    std::string name;  // shown as it is
    int exp = 0;
    int type = 0;
    std::string description;
    std::string area;  // "rows*columns"
    int level = 0;
    std::array<Price, 4> prices{};
    int maxNum = 0;
    int opt = 0;
    int score = 0;
    std::vector<int> hitArea;  // pairs: extra touch cells

    int duration = 0;  // minutes
    int diamond = 0;
    int isEffect = 0;
    int buff = 0;

    // Buildings
    std::string mastery;
    std::string products;  // item ids joined by ","; of a store, its upgrade tools
    int openType = 0;
    int grid = 0;

    // Animals and pets
    int areaId = 0;  // the house it lives in
    int productId = 0;
    int time = 0;  // minutes
    int fedId = 0;
    int productionNum = 0;

    // Trees and obstacles
    int productionId = 0;
    int removeId = 0;

    // Decorations
    int upPrice = 0;
    int shop = 0;
    int saleoff = 0;
    int vip = 0;
    int series = 0;

    // Items
    int source = 0;
    int coin = 0;
    int selfDiamond = 0;
    std::vector<int> ingredients;  // item id, count, item id, count...

    // Plots and houses
    int capacity = 0;
    int animalId = 0;
    std::vector<int> animalIds;  // only when there are two or more
    int havItem = 0;
    int tools = 0;
    int func = 0;
};

struct LevelInfo {
    int level = 0;
    int levelExp = 0;           // what this level needs
    int totalExp = 0;           // what all the levels before it needed
    std::vector<int> openList;  // id, count, id, count...: what opens at this level
    int maxField = 0;
    std::vector<std::string> typeList;  // the systems that open at this level
};
