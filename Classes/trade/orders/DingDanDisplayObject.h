#pragma once

#include "Prelude.h"

class DingDanData;

// One card of the order board, hanging from its top middle: the customer and the rewards, or its back while the slot
// waits.
class DingDanDisplayObject : public Node {
public:
    static DingDanDisplayObject* create(std::function<void(DingDanDisplayObject*)> onTap) {
        return make<DingDanDisplayObject>(std::move(onTap));
    }
    bool init(std::function<void(DingDanDisplayObject*)> onTap);

    void setDingDanData(const DingDanData& order);
    int getOrderId() const { return orderId_; }
    void setStat(bool selected);
    void setIsOver(bool covered) { tick_->setVisible(covered); }
    void cancelOrderEffect() { resetStat(true); }
    void openIsNew(DingDanData& order);

private:
    void resetStat(bool waiting);

    int orderId_ = 0;
    Sprite* card_ = nullptr;
    Sprite* back_ = nullptr;
    Node* front_ = nullptr;
    Node* details_ = nullptr;
    Sprite* tick_ = nullptr;
};
