#pragma once

#include "Prelude.h"

class SpriteGrey;
struct BoxInfo;

// One box of the fire balloon's cargo. It always shows its record as that stands.
class BoxNode : public Node {
public:
    // The values of BoxInfo::helpAsked.
    enum State { kOpen = 0, kHelpAsked = 1, kThanked = 2 };

    static BoxNode* create(int index) { return make<BoxNode>(index); }
    // Null when the task has no such box.
    static BoxInfo* infoAt(int index);
    bool init(int index);

    void refresh();
    void pop();
    bool isComplete() const;
    bool canBeFilled() const;

private:
    bool isToThank() const;
    void setHelpSprite(int headNumber);
    bool isInside(Point world) const;
    bool pressed(Point world);
    void released(Point world);
    void bounce();

    int index_ = 0;
    SpriteGrey* picture_ = nullptr;
    Node* contents_ = nullptr;
};
