#pragma once

#include "component/Panel.h"

class CountdownLabel;
class GetDataHttp;
class MyTabNav;
struct ActivityData;

/// The events window. Its four tabs (huodong: event) are built when the list of players has arrived.
class DoubleDan : public Panel {
public:
    static DoubleDan* create() { return make<DoubleDan>(); }
    bool init();

    /// A label that counts down to the end of the current event, every `interval` seconds.
    static CountdownLabel* addCountdown(Node* parent, Point at, float size, Color color, float interval, int z = 0);
    /// Where the picture of what an event counts stands, on its round back and under its frame.
    struct Emblem {
        Point backAt;
        Point pictureAt;
        int backZ;
        int pictureZ;
        int frameZ;
        bool anyGoods;  // events of goods not named show a crop
    };
    static void addEmblem(Node* parent, const ActivityData& event, const Emblem& look);

private:
    static void setNumTime(CountdownLabel* label);
    void reloadData();
    void initUi();
    void tabChangeFun();
    void updataTime();

    GetDataHttp* fetcher_ = nullptr;
    Label* title_ = nullptr;
    MyTabNav* tabs_ = nullptr;
    Node* page_ = nullptr;
};
