#pragma once

#include "component/Ui.h"

/// "have/need", with the have part red while it is short.
class HaveNeedLabel : public Label {
public:
    static HaveNeedLabel* create(int have, int need, const ui::TextStyle& style = ui::bold(22)) {
        return make<HaveNeedLabel>(have, need, style);
    }
    bool init(int have, int need, const ui::TextStyle& style);
    void setNum(int have, int need);
};
