#pragma once

// A number of one item, as every store call takes it.
struct Item {
    Item() = default;
    Item(int itemId, int itemCount) : id(itemId), count(itemCount) {}
    bool operator==(const Item&) const = default;

    int id = 0;
    int count = 0;
};
