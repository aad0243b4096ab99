#pragma once

#include "component/Panel.h"

// The bee album: a book whose spine stands on the panel's centre.
// Spread 0 is the closed book, spreads 1 to 8 show bees, and after the last it is closed on its back.
class BeePanel : public Panel {
public:
    static BeePanel* create() { return make<BeePanel>(); }
    bool init();
    void update(float seconds) override;

private:
    // What turns as one: its front lies right of the spine, and its back shows once it lies on the left.
    struct Leaf {
        Node* node = nullptr;
        Node* front = nullptr;
        Node* back = nullptr;
    };

    void addLeaves();
    static void addPage(Node* side);
    void listenForTurns();
    void pageTurn(bool forward);
    void setAngle(int leaf, int degrees);
    void loadBee();
    int currentLeaf() const;
    Size backCoverSize() const;

    Node* partnerOf(int leaf) const;
    int numberOf(const Node* node) const;

    std::vector<Leaf> leaves_;  // from the top leaf under the front cover down to the one on the back cover
    Sprite* backCover_ = nullptr;
    Sprite* frontCover_ = nullptr;
    int spread_ = 0;  // also how many leaves lie on the left
    std::optional<int> turning_;
    std::optional<bool> turnRequested_;  // forward or not
    bool forward_ = true;
    int angle_ = 0;
};
