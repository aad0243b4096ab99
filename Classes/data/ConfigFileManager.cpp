/*
 * Holds the game's data tables in memory and answers lookups by table, id and price tier. One
 * deque owns the rows, while each table keeps pointers to them twice: in load order, and grouped
 * by id. Offsets, levels and tips are stored separately and do not touch the rows.
 */
#include "data/ConfigFileManager.h"

#include "data/Tools.h"

ConfigFileManager* ConfigFileManager::getInstance() {
    static ConfigFileManager instance;
    return &instance;
}

void ConfigFileManager::addConfigFileModel(std::string_view table, ConfigFileModel row) {
    // Growing a deque at its end leaves earlier elements in place, which keeps the table pointers
    // valid; a vector would move them. From here on the id must come from `stored`, as `row` has
    // been moved from.
    ConfigFileModel* stored = &rows_.emplace_back(std::move(row));
    Table& target = tables_[std::string(table)];
    target.rows.push_back(stored);
    target.byId[stored->id].push_back(stored);
}

const ConfigFileManager::Rows& ConfigFileManager::getConfigDate(std::string_view table) const {
    static const Rows kNone;
    const auto found = tables_.find(table);
    return found == tables_.end() ? kNone : found->second.rows;
}

const ConfigFileModel* ConfigFileManager::getFileModeFileName(std::string_view table, int id, int n) const {
    const auto found = tables_.find(table);
    if (found == tables_.end()) return nullptr;
    const auto tiers = found->second.byId.find(id);
    if (tiers == found->second.byId.end()) return nullptr;
    // With three rows of one id, `n` = 2 gives the second, while 0 or 4 gives the first. A group
    // is created only together with a row, so `front()` has one to return.
    return n >= 1 && n <= std::ssize(tiers->second) ? tiers->second[n - 1] : tiers->second.front();
}

ConfigFileModel* ConfigFileManager::find(int id) const {
    // The map is sorted by table name, so that order, not load order, decides which table wins.
    for (const auto& [name, table] : tables_) {
        if (const auto tiers = table.byId.find(id); tiers != table.byId.end()) return tiers->second.front();
    }
    return nullptr;
}

const ConfigFileModel* ConfigFileManager::getFileMode(int id) const { return find(id); }

// The cells go to the table where the model is found first. Every price tier of the model there is the same
// building, so each of them gets the cells: a second copy is drawn from its own tier's row.
void ConfigFileManager::addHitArea(int id, const std::vector<int>& cells) {
    for (const auto& [name, table] : tables_) {
        const auto tiers = table.byId.find(id);
        if (tiers == table.byId.end()) continue;
        // Cells are appended, so a second call for the same id adds to the earlier ones.
        for (ConfigFileModel* row : tiers->second) row->hitArea.insert(row->hitArea.end(), cells.begin(), cells.end());
        return;
    }
}

void ConfigFileManager::addBuildingOffset(int modelId, int x, int y) { offsets_[modelId] = {x, y}; }

Point ConfigFileManager::getBuildingOffset(int modelId) const {
    const auto found = offsets_.find(modelId);
    return found == offsets_.end() ? Point() : found->second;
}

void ConfigFileManager::addLevelInfoModel(int level, LevelInfo info) { levels_[level] = std::move(info); }

const LevelInfo* ConfigFileManager::getLevelInfoModel(int level) const {
    const auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : &found->second;
}

void ConfigFileManager::addLoadingTip(std::string tip) { tips_.push_back(std::move(tip)); }

std::string ConfigFileManager::randomGetLoadingTips() const {
    const int count = static_cast<int>(tips_.size());
    const int index = Tools::pxRandom(count);
    // Without tips the count is 0, and an index of 0 fails this test, giving an empty string.
    return index < count ? tips_[index] : std::string();
}
