#pragma once

#include "component/Panel.h"

/// The daily login reward, tomorrow's preview, or the pack of a gift code.
class EveryDayPanel : public Panel {
public:
    static EveryDayPanel* create() { return make<EveryDayPanel>(); }
    bool init();

    using Rewards = std::vector<std::pair<int, int>>;  // item id and count

    void setData(int day, const Rewards& today, const Rewards& tomorrow);
    /// Closes every other panel and opens the pack of a gift code.
    static void openGiftPack(const Rewards& rewards);
};
