#pragma once

#include "Prelude.h"

class BaseTableViewAdd1;
class GetDataHttp;

/// The second tab of the events window: what all players have counted together.
class HuoDong2 : public Node {
public:
    static HuoDong2* create() { return make<HuoDong2>(); }
    bool init();

private:
    void addCounter();
    void addProgress();
    void addRewardsHint();
    void reloadTable();
    void setNowNumber();

    std::array<Label*, 10> digits_{};  // from the units up
    BaseTableViewAdd1* strip_ = nullptr;
    GetDataHttp* fetcher_ = nullptr;
};
