#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameIds.h"
#include "server/core/Goods.h"

namespace server {

/// A table row by column name. A column that is missing reads 0 or empty.
class Row {
public:
    using Cells = std::map<std::string, std::string, std::less<>>;
    explicit Row(Cells cells) : cells_(std::move(cells)) {}

    std::string_view text(std::string_view column) const;
    int num(std::string_view column) const;
    /// All the numbers of a list, whatever separates them.
    std::vector<int> nums(std::string_view column) const;
    /// Those numbers as pairs of item and count.
    std::vector<Goods> goods(std::string_view column) const;
    /// A column that counts minutes, in seconds.
    int seconds(std::string_view column) const { return 60 * num(column); }
    int id() const { return num(cells_.contains("iId") ? "iId" : "id"); }

private:
    Cells cells_;
};

/// The game's own data tables, read from its content folder.
class Tables {
public:
    /// Nothing when the folder has no item table.
    static std::optional<Tables> load(const std::filesystem::path& folder);

    /// The rows of a file such as "sys_item.txt"; none when there is no such table.
    const std::vector<Row>& rows(std::string_view file) const;
    const Row* item(int itemId) const;
    /// The first row of a building, house, animal, tree, decoration or obstacle.
    const Row* model(int modelId) const;
    /// All rows of a model: its price rises with the number owned.
    std::vector<const Row*> tiers(int modelId) const;
    const Row* level(int level) const;

    int itemType(int itemId) const;
    /// The items up to a level whose type lies in the range.
    std::vector<int> itemsUpTo(int level, int firstType, int lastType) const;
    /// The expansion area that covers a cell, or 0.
    int areaAt(GridCell cell) const;

    std::filesystem::path folder;

private:
    std::map<std::string, std::vector<Row>, std::less<>> files_;
    std::map<int, Row> items_, levels_;
    std::multimap<int, Row> models_;
    std::vector<int> areas_;
};

}  // namespace server
