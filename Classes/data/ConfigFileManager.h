#pragma once

#include <deque>
#include <memory>

#include "Prelude.h"
#include "data/ConfigFileModel.h"
#include "data/GameIds.h"

struct MovieClipData;

// The data tables, filled once at start-up. Rows never move or die, so a pointer to one may be kept.
class ConfigFileManager {
public:
    using Rows = std::vector<const ConfigFileModel*>;

    static ConfigFileManager* getInstance();
    // Forgets every table, tip, offset, level and clip; for tests.
    void clear() { *this = {}; }

    void addConfigFileModel(std::string_view table, ConfigFileModel row);
    const Rows& getConfigDate(std::string_view table) const;
    // The n-th row with this id, else the first, else null.
    const ConfigFileModel* getFileModeFileName(std::string_view table, int id, int n = 1) const;
    // The first row with this id in any table, or null.
    const ConfigFileModel* getFileMode(int id) const;
    void addHitArea(int id, const std::vector<int>& cells);

    void addBuildingOffset(int modelId, int x, int y);
    Point getBuildingOffset(int modelId) const;

    void addLevelInfoModel(int level, LevelInfo info);
    const LevelInfo* getLevelInfoModel(int level) const;

    void addLoadingTip(std::string tip);
    std::string randomGetLoadingTips() const;

    // The clip cache, defined with the clip runtime. Null when there is no such clip.
    const MovieClipData* getMcDataByName(const std::string& name);
    std::shared_ptr<const MovieClipData> getShouHuoMcData(int itemId);  // shouhuo: harvest
    std::map<std::string, std::shared_ptr<MovieClipData>, std::less<>> clips;

private:
    struct Table {
        Rows rows;
        std::map<int, std::vector<ConfigFileModel*>> byId;
    };
    ConfigFileModel* find(int id) const;

    std::deque<ConfigFileModel> rows_;
    std::map<std::string, Table, std::less<>> tables_;
    std::vector<std::string> tips_;
    std::map<int, Point> offsets_;
    std::map<int, LevelInfo> levels_;
};
