#pragma once

#include "Prelude.h"

class BaseTableViewAdd1;
class Button1;
class GetDataHttp;
struct ActivityData;

/// The third tab of the events window: how the large event ended, and its shared reward.
class HuoDong3 : public Node {
public:
    static HuoDong3* create() { return make<HuoDong3>(); }
    bool init();

private:
    void addResult(const ActivityData& event);
    void showClaim(const ActivityData& event);
    void giveReward();
    void reloadTable();

    Button1* claimButton_ = nullptr;
    Label* hint_ = nullptr;
    BaseTableViewAdd1* strip_ = nullptr;
    GetDataHttp* fetcher_ = nullptr;
};
