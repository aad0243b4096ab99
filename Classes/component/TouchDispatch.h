#pragma once

#include <vector>

#include "Prelude.h"

class InteractiveObject;

/// The node of the HUD that holds the panels and their masks. It also routes touches to registered objects.
class TouchDispatch : public Node {
public:
    static TouchDispatch* getInstance();
    TouchDispatch();

    void addTouchEvent(InteractiveObject* object);
    void removeTouchEvent(InteractiveObject* object);

private:
    InteractiveObject* objectAt(const Touch& touch) const;
    bool ccTouchBegan(const Touch& touch);
    void ccTouchEnded(const Touch& touch);
    void ccTouchCancelled();

    std::vector<Ref<InteractiveObject>> objects_;
    Weak<InteractiveObject> pressed_;
};
