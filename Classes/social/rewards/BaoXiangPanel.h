#pragma once

#include "component/Panel.h"

/// Asks before a paid reward box (baoxiang) is opened.
class BaoXiangPanel : public Panel {
public:
    static constexpr int kPrice = 3;  // diamonds

    static BaoXiangPanel* create() { return make<BaoXiangPanel>(); }
    bool init();
    void clickClose() override;

    std::function<void()> confirmCallback;
    std::function<void()> cancelCallback;
};
