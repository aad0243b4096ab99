#pragma once

#include "Prelude.h"
#include "social/events/ActivityData.h"

/// The fourth tab of the events window: the event's players, five to a page.
class HuoDong4 : public Node {
public:
    static HuoDong4* create() { return make<HuoDong4>(); }
    bool init();

private:
    Node* addArrow(Point backAt, Point buttonAt, bool turned, std::function<void()> onTap);
    void reloadData();
    /// Lays out the current page's first `cards` players.
    void initItem(int cards);
    void initItemNode(Node* card, const ActivityPlayerData& row, int place) const;
    void nextPage();
    void frontPage();

    std::vector<ActivityPlayerData> players_;
    int page_ = 0;
    Node* cards_ = nullptr;
    Node* previous_ = nullptr;
    Node* next_ = nullptr;
};
