#pragma once

#include "component/BaseTableViewCell.h"

struct PaiHangData;

/// One line of a ranking. In a list, a tap visits that player's farm.
class PaiHangCell : public BaseTableViewCell {
public:
    static constexpr Size kSize{825, 70};

    static PaiHangCell* create() { return make<PaiHangCell>(); }
    void initUI() override { setAll(true); }
    /// A row of the list takes taps; the player's own line below the list only blocks them.
    void setAll(bool listRow);
    void setData(const PaiHangData& line, bool own, std::string_view pointsIcon);

private:
    void onClickFun() const;

    int playerId_ = 0;
    NineSlice* back_ = nullptr;
    Sprite* badge_ = nullptr;
    Label* place_ = nullptr;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
    Label* points_ = nullptr;
    Sprite* pointsIcon_ = nullptr;
};
