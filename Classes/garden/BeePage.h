#pragma once

#include "Prelude.h"

struct BeeInfo;

// Two bees of the album with their flowers, records and cups. It lies to the left of its origin, the book's spine.
class BeePage : public Node {
public:
    // Shows the album's entries `firstEntry` and the one after it.
    static BeePage* create(int firstEntry) { return make<BeePage>(firstEntry); }
    bool init(int firstEntry);

private:
    void addBee(const BeeInfo& bee, Point at);
    void addBeeInfo(const BeeInfo& bee, Point at);
    void addCup(Node* block, const BeeInfo& bee, int cup);
};
