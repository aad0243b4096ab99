/*
 * Runs the start-up load as a chain of callbacks: it waits for a ready event, loads the atlas
 * images one after another, then reads the tables, registers the sprite frames and announces the
 * end with an event. The secret garden has a shorter chain that waits for its own event. Both
 * report progress to the loading screen if one exists.
 */
#include "app/ResourceLoadManager.h"

#include "app/LoadingScreen.h"
#include "data/EventManager.h"
#include "net/SocketSendController.h"

namespace {

void addToBar(float percent) {
    if (LoadingScreen* loading = LoadingScreen::existing()) loading->addJindu(percent);
}

}  // namespace

ResourceLoadManager* ResourceLoadManager::getInstance() {
    static ResourceLoadManager instance;
    return &instance;
}

const std::vector<std::string>& ResourceLoadManager::atlasNames() {
    static const std::vector<std::string> kNames{
        "ios1",       "ios2",  "ios3",         "mctps",  "ui",          "st",        "dixing",
        "newhand",    "lihe",  "chongwu",      "texiao", "tujian",      "animal",    "synthetiseBuliding",
        "dockAndIce", "newUI", "newAnimation", "11",     "mascotFlash", "newFangke", "decoration",
        "newitem",    "newpet"};
    return kNames;
}

void ResourceLoadManager::startLoadResource() {
    // Nothing sets started_ back to false, so the chain starts once for this singleton.
    if (started_) return;
    started_ = true;
    loadLoadingTips();
    loadOneMcData("homepage", "homepage.json", "loading.plist");
    loadOneMcData("biaopaobaozha", "biaopaobaozha.json", "synthetiseBuliding.plist");
    // The listener is in place before start() so that a ready event sent during that call is not
    // missed.
    listen(events::kLoadReady, [this] { statLoad(); });
    LoadingScreen::getInstance()->start();
}

void ResourceLoadManager::statLoad() {
    stopListening(events::kLoadReady);  // the signal can come twice
    logLine("Start loading resources");
    logLine("Finish loading resources");  // the names are listed
    imageloadok(nullptr);
}

// Both the starter and the completion callback. Null, which statLoad passes, leaves the count
// alone, so the current name is requested; a texture moves on to the next one. With 23 names, a
// count of 22 requests the last, and its texture ends the chain.
void ResourceLoadManager::imageloadok(Texture* texture) {
    const std::vector<std::string>& names = atlasNames();
    if (texture) ++atlasesLoaded_;
    if (atlasesLoaded_ >= names.size()) return finishLoading();
    // One that fails is asked for again.
    textures().loadAsync(*this, names[atlasesLoaded_] + ".png", [this](Texture* loaded) { imageloadok(loaded); });
    // Integer division: 23 names give steps of 4, so one request for each name adds 92. The step
    // is added on request, not on arrival.
    addToBar(static_cast<float>(100 / names.size()));
}

void ResourceLoadManager::finishLoading() {
    loadTables();
    for (const std::string& name : atlasNames()) spriteFrames().addFile(name + ".plist");
    LoadingScreen::getInstance()->end();
    // Sent last, so that listeners find the tables and frames in place.
    EventManager::dispatchEvent(events::kResourceLoadOver);
}

void ResourceLoadManager::loadTables() {
    // The hit areas look their rows up, so they follow the seven shop and item tables.
    for (auto reader : {loadItemConfigJson,
                        loadBuildingConfigJson,
                        loadFarmShopItemConfigJson,
                        loadAnimalShopConfigJson,
                        loadMapExpendJson,
                        loadDecomarationShopItemJson,
                        loadLevelInfoJson,
                        loadTreeShopConfigJson,
                        loadBuildingAreaString,
                        loadBuildingOffestJson,
                        loadText,
                        loadDongWuMcNum,
                        loadChongZhiData,
                        loadRechargeAwardData,
                        loadChengJiu,
                        loadNewGuild,
                        loadGardenLandBeeConfig,
                        loadBeeInfoConfig,
                        loadSignItemInfoConfig,
                        loadNewerTaskConfig,
                        loadNiuDanConfig,
                        loadYueBing}) {
        logLine("load Normal File!!");
        reader();
    }
}

void ResourceLoadManager::readySecretGarden() {
    // Dropping an earlier listener first means that a second call before the event leaves one
    // listener, not two.
    stopListening(events::kLoadSecretGarden);
    listen(events::kLoadSecretGarden, [this] { statLoadSecretGarden(); });
    LoadingScreen::getInstance()->startSecretGarden();
}

void ResourceLoadManager::statLoadSecretGarden() {
    stopListening(events::kLoadSecretGarden);
    textures().load("secretGarden.png");
    addToBar(20);
    spriteFrames().addFile("secretGarden.plist");
    addToBar(100);
    SocketSendController::getInstance()->sendGoSecretGarden();
    // This table is read on entry to the garden and is not in the loadTables list.
    loadGardenLandBoxMoney();
}
