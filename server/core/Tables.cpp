/*
 * Reads the text files of the content folder into rows of string cells, and indexes items, levels
 * and models by number. `load` builds everything once, and the other methods only look things up.
 * Cells stay text and are converted at each read. The row pointers handed out lead into these
 * maps, so they are valid only as long as the tables are.
 */
#include "server/core/Tables.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/TextFields.h"

namespace server {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream text;
    // The temporary stream lives to the end of this statement, long enough for its buffer to be
    // copied. A file that cannot be opened yields an empty text, and from that `parseRows` makes
    // no rows.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<Row> parseRows(const std::string& json) {
    std::vector<Row> rows;
    rapidjson::Document document;
    document.Parse(json.c_str());
    // Text that does not parse leaves the document null, so it ends here too.
    if (!document.IsObject() || !document.HasMember("data") || !document["data"].IsArray()) return rows;
    for (const auto& entry : document["data"].GetArray()) {
        if (!entry.IsObject()) continue;
        Row::Cells cells;
        for (const auto& cell : entry.GetObject()) {
            // Only string cells are kept. A number written without quotes is dropped and later
            // reads as a missing column, that is 0.
            if (cell.value.IsString()) cells[cell.name.GetString()] = cell.value.GetString();
        }
        rows.emplace_back(std::move(cells));
    }
    return rows;
}

const Row* find(const auto& rows, int id) {
    // In the multimap of models, `lower_bound` finds the first row inserted for an id, which is
    // the first tier; `find` would promise no particular one.
    const auto row = rows.lower_bound(id);
    return row != rows.end() && row->first == id ? &row->second : nullptr;
}

}  // namespace

std::string_view Row::text(std::string_view column) const {
    const auto cell = cells_.find(column);
    return cell == cells_.end() ? std::string_view() : cell->second;
}

int Row::num(std::string_view column) const { return leadingInt(text(column)); }

std::vector<int> Row::nums(std::string_view column) const {
    // The separators are made alike first: "3:2;5*1" becomes "3,2,5,1", which `goods` reads as two
    // of item 3 and one of item 5.
    std::string list(text(column));
    std::ranges::replace_if(
        list, [](char c) { return c == ';' || c == ':' || c == '*'; }, ',');
    return splitInts(list);
}

std::vector<Goods> Row::goods(std::string_view column) const {
    const std::vector<int> numbers = nums(column);
    std::vector<Goods> pairs;
    // A last number without a partner is left out. Writing `i + 1 <` also copes with an empty
    // list, where `size() - 1` would wrap around.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) pairs.push_back({numbers[i], numbers[i + 1]});
    return pairs;
}

std::optional<Tables> Tables::load(const std::filesystem::path& folder) {
    Tables tables;
    tables.folder = folder;
    // With an error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception, and the missing items then make `load` return nothing.
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
        if (file.path().extension() == ".txt") tables.files_[file.path().filename()] = parseRows(readFile(file));
    }
    // For items and levels the first row of a number wins, as `emplace` does not overwrite. Models
    // go into a multimap, which keeps all their rows.
    for (const Row& row : tables.rows(TableName::kItems)) tables.items_.emplace(row.id(), row);
    for (const Row& row : tables.rows(TableName::kLevels)) tables.levels_.emplace(row.num("iLevel"), row);
    for (const char* file : {TableName::kAnimals, TableName::kBuildings, TableName::kDecorations, TableName::kFarmShop,
                             TableName::kObstacles, TableName::kTrees}) {
        for (const Row& row : tables.rows(file)) tables.models_.emplace(row.id(), row);
    }
    tables.areas_ = splitInts(readFile(folder / "mapup.txt"));
    if (tables.items_.empty()) return std::nullopt;
    return tables;
}

const std::vector<Row>& Tables::rows(std::string_view file) const {
    // Static, so that the returned reference stays valid when there is no such table.
    static const std::vector<Row> kNone;
    const auto table = files_.find(file);
    return table == files_.end() ? kNone : table->second;
}

const Row* Tables::item(int itemId) const { return find(items_, itemId); }

const Row* Tables::model(int modelId) const { return find(models_, modelId); }

std::vector<const Row*> Tables::tiers(int modelId) const {
    std::vector<const Row*> tiers;
    // Rows with equal ids keep their insertion order, so the tiers come in the order of the file.
    for (auto [row, end] = models_.equal_range(modelId); row != end; ++row) tiers.push_back(&row->second);
    return tiers;
}

const Row* Tables::level(int level) const { return find(levels_, level); }

int Tables::itemType(int itemId) const {
    const Row* row = item(itemId);
    return row ? row->num("iType") : ItemType::kNone;
}

std::vector<int> Tables::itemsUpTo(int level, int firstType, int lastType) const {
    std::vector<int> ids;
    for (const auto& [id, row] : items_) {
        const int type = row.num("iType");
        if (row.num("iLevel") <= level && type >= firstType && type <= lastType) ids.push_back(id);
    }
    return ids;
}

int Tables::areaAt(GridCell cell) const {
    // The list runs down one expansion column after another: row 3 of the third such column has
    // index 2 * `kRows` + 3. Columns before the first give a negative index and so area 0.
    const int index = (cell.column - grid::kFirstExpansionColumn) * grid::kRows + cell.row;
    return index >= 0 && index < std::ssize(areas_) ? areas_[index] : 0;
}

}  // namespace server
