#pragma once

#include "component/Ui.h"

/// "have/need", with the have part red while it is short.
class HaveNeedLabel : public Label {
public:
    /// In the style given, the have part in `shortColor` while it is short.
    static HaveNeedLabel* create(int have, int need, const ui::TextStyle& style, Color shortColor) {
        return make<HaveNeedLabel>(have, need, style, shortColor);
    }
    bool init(int have, int need, const ui::TextStyle& style, Color shortColor);
    void setNum(int have, int need);

private:
    Color shortColor_;
};
