#pragma once

#include "component/Panel.h"

// The flower store: the flowers held, how full it is, and the way to its upgrade.
class XianHuaCangKuPanel : public Panel {
public:
    static XianHuaCangKuPanel* create() { return make<XianHuaCangKuPanel>(); }
    bool init();

private:
    void addFillBar();
    void addFlowers();
    void addUpgradeButton();
};
