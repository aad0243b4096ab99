#pragma once

#include <ctime>

#include "component/Ui.h"

class Panel;

/// What the social screens have in common.
namespace social {

/// The neighbour farm of the guide, which is nobody's friend and in no ranking.
inline constexpr int kGuideFarmId = 1;

/// The local date of the server's clock.
std::tm today();
std::string headPicture(int number);
/// Floats a text, as it stands, over the middle of the screen.
void showTipText(const std::string& text);

/// A background that keeps touches from closing its panel.
NineSlice* addBack(Panel* panel, std::string_view picture, Size size, Point at = {});
void addCloseButton(Panel* panel, Point at);
/// The star with a player's level; hands back its label.
Label* addLevelBadge(Node* parent, int level, Point at, float scale = 1);
/// A list that starts at its top or left end.
TableView* addList(Node* parent, TableDataSource* source, Rect area,
                   ScrollView::Direction direction = ScrollView::Direction::Vertical);

/// A cell that has left the view, or a new one with its parts built.
template <class Cell>
Cell* reuseCell(TableView* table) {
    if (auto* spare = static_cast<Cell*>(table->dequeueCell())) return spare;
    Cell* cell = Cell::create();
    cell->tableView = table;
    cell->initUI();
    return cell;
}

}  // namespace social
