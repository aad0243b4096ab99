#pragma once

#include <functional>

#include "Prelude.h"

/// Claims the touches in its rectangle, and can react to those that begin outside it.
/// Once it has left the scene it is deaf until `setTouchsEnabled(true)`.
class TouchNode : public Node {
public:
    static TouchNode* create() { return make<TouchNode>(); }

    void setTouchSize(Size size) { touchSize_ = size; }
    void setOtherClickFun(std::function<void()> callback) { otherClick_ = std::move(callback); }
    void setTouchsEnabled(bool enabled);
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    virtual bool ccTouchBegan(const Touch& touch);
    void onEnter() override;
    void onExit() override;

    bool swallows = false;

private:
    Size touchSize_;
    std::function<void()> otherClick_;
    bool touchEnabled_ = true;
    Ref<TouchListener> listener_;
};
