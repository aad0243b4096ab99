/*
 * Declares the row of the achievement board and the small reward chip that it uses twice, for
 * experience and for diamonds.
 */
#pragma once

#include "component/BaseTableViewCell.h"

struct ChengJiuData;

/// One reward of an achievement: an icon and its amount.
class ChengJiuCellOne : public Node {
public:
    static ChengJiuCellOne* create() { return make<ChengJiuCellOne>(); }
    void setAll(std::string_view pictureName);

    // Null until setAll has run, so setAll must come before any amount is set.
    Label* label = nullptr;
};

/// One row of the achievement board.
class ChengJiuCell : public BaseTableViewCell {
public:
    static ChengJiuCell* create() { return make<ChengJiuCell>(); }
    void initUI() override;
    void setData(int achievementId);

private:
    enum class State { InProgress, Claimable, AllClaimed };

    ChengJiuData* record() const;
    void addProgress(Node* content);
    void setStat(State state);
    void onClick();

    // The row keeps the id, not a pointer to the record, and looks the record up when it needs it.
    int achievementId_ = 0;
    Node* claim_ = nullptr;
    Sprite* medal_ = nullptr;
    std::array<Sprite*, 3> stars_{};
    Label* name_ = nullptr;
    Label* description_ = nullptr;
    ChengJiuCellOne* exp_ = nullptr;
    ChengJiuCellOne* diamonds_ = nullptr;
    Node* progress_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Label* progressLabel_ = nullptr;
};
