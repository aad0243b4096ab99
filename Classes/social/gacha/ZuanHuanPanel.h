#pragma once

#include "component/Panel.h"

/// ZuanHuan: diamond exchange. Offers what is missing for diamonds, over the panel that misses it.
class ZuanHuanPanel : public Panel {
public:
    static ZuanHuanPanel* create() { return make<ZuanHuanPanel>(); }
    bool init();
    void setNum(std::string_view pictureName, int missing, int diamonds);

    std::function<void()> callback;

private:
    void call();
};
