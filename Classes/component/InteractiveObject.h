#pragma once

#include <functional>

#include "Prelude.h"

/// A node that gets its touches from `TouchDispatch`, from `setTouchSize` until it leaves the scene.
class InteractiveObject : public Node {
public:
    void setTouchSize(Size size);
    Rect getRect() const;
    void setEventListenerFunction(std::function<void(InteractiveObject*)> callback) { callback_ = std::move(callback); }
    void callfun();

    virtual void onClick() {}
    virtual void onDown() {}
    virtual void onUp() {}
    void onExit() override;

private:
    Size touchSize_;
    std::function<void(InteractiveObject*)> callback_;
};
