#pragma once

#include "component/BaseTableViewCell.h"

class LeftCellOne;
struct PaiHangData;

/// One line of a ranking. In a list, a tap visits that player's farm.
class PaiHangCell : public BaseTableViewCell {
public:
    static constexpr Size kSize{825, 70};

    static PaiHangCell* create() { return make<PaiHangCell>(); }
    void initUI() override { setAll(true); }
    /// A row of the list takes taps; the player's own line below the list only blocks them.
    void setAll(bool listRow);
    /// `tab` is the ranking's tab, which chooses the picture of the points.
    void setData(const PaiHangData& line, bool own, int tab);

private:
    void onClickFun() const;
    static LeftCellOne* addChip(Node* content, std::string_view icon, int width, Point at, float iconX);

    int playerId_ = 0;
    Node* content_ = nullptr;
    std::array<NineSlice*, 5> backs_{};
    Sprite* badge_ = nullptr;
    Label* place_ = nullptr;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
    Label* points_ = nullptr;
    Sprite* pointsIcon_ = nullptr;
};
