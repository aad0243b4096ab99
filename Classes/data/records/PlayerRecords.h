#pragma once

#include <string>

struct LoginData {
    std::string account;
    int accountId = -1;
    std::string token;
    std::string gameHost;
};

struct FriendData {
    int ownerId = 0;
    int friendId = 0;
    std::string friendName;
    std::string headText;
    int level = 0;
    int headNumber = 1;
    bool needHelp = false;
};

// What a player tells of themselves, and their five statistics.
struct PlayerProfile {
    static constexpr int kUnknown = 9999;

    std::string signature = "dfagegaegaega";
    int sex = 0;
    int birthMonth = 10;
    int birthDay = 10;
    int age = 10;
    int starSign = 10;
    int bloodType = 1;
    int money = kUnknown;
    int decoration = kUnknown;
    int orders = kUnknown;
    int guests = kUnknown;
    int shop = kUnknown;
    int marker = kUnknown;
};

struct PlayerHeadPortraitInfo : PlayerProfile {
    std::string picturePrefix = "ui_hd_1043";
    int number = 0;
    int headNumber = 0;
    std::string name = "day";
};

// The owner of the farm on screen.
struct OtherPlayerData : PlayerProfile {
    std::string name;
    int level = 0;
    std::string headText;
    int headNumber = 0;
};

// Paihang: a line of a ranking.
struct PaiHangData {
    int place = 0;
    std::string name;
    int level = 0;
    int points = 0;
    int playerId = 0;
};

struct PlayerRewardBoxData {
    int key = 0;
    int itemId = 0;
    int count = 0;
    int appearTime = 0;
    int lock = 0;  // 1 or more: the box must be bought
    bool filled = false;
};

// Zhuan: a prize of the spin wheel.
struct ZhuanData {
    int itemId = 0;
    int count = 0;
};

struct SpinResult {
    int slot = 0;  // from 1
    int itemId = 0;
    int count = 0;
};

// Huodong: a line of an event's results.
struct HuoDongData {
    int first = 0;
    int second = 0;
    int third = 0;
};
