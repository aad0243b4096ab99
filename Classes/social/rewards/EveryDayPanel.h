#pragma once

#include "component/Panel.h"

/// One reward in its glow.
class EveryDayCell : public Node {
public:
    static EveryDayCell* create() { return make<EveryDayCell>(); }
    void setData(int itemId, int count);
};

/// The daily login reward, tomorrow's preview, or the pack of a gift code.
class EveryDayPanel : public Panel {
public:
    using Rewards = std::vector<std::pair<int, int>>;  // item id and count

    static EveryDayPanel* create() { return make<EveryDayPanel>(); }
    bool init();
    void onExit() override;

    void setData(int day, const Rewards& today, const Rewards& tomorrow);
    /// Closes every other panel and opens the pack of a gift code.
    static void openGiftPack(const Rewards& rewards);

    int day = 0;  // the login day whose reward this is, or tomorrow's in the preview

private:
    void setVec(const Rewards& rewards);
    void setData2(const Rewards& rewards);
    void setBtn();
    void lingFun();
    void creditClaim();
    void openNext();

    Rewards rewards_;
    Rewards tomorrow_;
    Node* items_ = nullptr;
    bool isGiftPack_ = false;
    bool creditDue_ = false;  // today's reward, until it is booked
};
