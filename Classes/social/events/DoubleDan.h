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
    static CountdownLabel* addCountdown(Node* parent, Point at, float size, Color color, float interval);
    /// The picture of what an event counts, in its round frame.
    static void addEmblem(Node* parent, const ActivityData& event, Point at);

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
