#include "app/ResourceLoadManager.h"
#include "component/MovieClipData.h"
#include "data/ConfigFileManager.h"

// Each description is read once, on first use. A miss is not remembered, and not reported: callers probe for names.

void ResourceLoadManager::loadOneMcData(const std::string& name, const std::string& jsonFile,
                                        const std::string& plist) {
    spriteFrames().addFile(plist);
    loadTimelyMcData(name, jsonFile);
}

bool ResourceLoadManager::loadTimelyMcData(const std::string& name, const std::string& jsonFile) {
    // The descriptions lie in a folder beside the data tables.
    const std::string tables = files::fullPath(TableName::kLevels);
    const auto json = files::read(tables.substr(0, tables.rfind('/')) + "/jsonfile/" + jsonFile);
    return json && initMcData(name, *json);
}

bool ResourceLoadManager::initMcData(const std::string& name, std::string_view json) {
    auto data = MovieClipData::parse(json);
    if (data) ConfigFileManager::getInstance()->clips[name] = data;
    return data != nullptr;
}

const MovieClipData* ConfigFileManager::getMcDataByName(const std::string& name) {
    if (!clips.contains(name) && !ResourceLoadManager::loadTimelyMcData(name, name + ".json")) return nullptr;
    return clips.at(name).get();
}

std::shared_ptr<const MovieClipData> ConfigFileManager::getShouHuoMcData(int itemId) {
    const auto* harvest = getMcDataByName("shouhuo");
    if (!harvest) {
        reportMissing("clip shouhuo");
        return nullptr;
    }
    // A new one each time, not cached: the clip that takes it is its only owner.
    return harvest->withHarvestPictures(itemId);
}
