// The built package, read through the game's own readers, holds every picture, clip, sound and text that the code or
// a table names. Names are gathered from the sources: literal picture and sound files, clip names and text keys passed
// to the helpers that take them, and the names made from table ids (icons, shop pictures, crop stages).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <rapidjson/document.h>

#include "Prelude.h"
#include "app/ResourceLoadManager.h"
#include "component/MovieClipData.h"
#include "data/ConfigFileManager.h"
#include "data/PlayerDataManager.h"
#include "desktop/device/SdlFonts.h"
#include "desktop/device/SdlPictures.h"
#include "engine/core/Log.h"
#include "garden/GardenDataManager.h"
#include "map/mascot/MascotModel.h"
#include "map/objects/FruitTree.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const std::vector<std::string> kTables{
    "sys_item.txt",      "sys_buildingshopitem.txt",     "sys_farmshopitem.txt", "sys_animalshopitem.txt",
    "sys_mapexpend.txt", "sys_decomarationshopitem.txt", "sys_treeshopitem.txt"};
const std::vector<std::string> kShopTables{"sys_buildingshopitem.txt", "sys_farmshopitem.txt", "sys_animalshopitem.txt",
                                           "sys_decomarationshopitem.txt", "sys_treeshopitem.txt"};

/// Every source file of the game, as text.
const std::vector<std::string>& gameSources() {
    static const std::vector<std::string> sources = [] {
        std::vector<std::string> texts;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(GLENFOLD_SOURCE_DIR) / "Classes")) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            std::ifstream file(path);
            std::stringstream text;
            text << file.rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }();
    return sources;
}

/// A string literal of the sources, with the function that it is an argument of (empty when none) and its place.
struct Literal {
    std::string text;
    std::string callee;
    int argument = 0;
};

/// Walks back from a literal to the call that it stands in.
void findCall(const std::string& source, size_t quote, Literal& literal) {
    int depth = 0;
    for (size_t i = quote, steps = 0; i-- > 0 && steps < 400; ++steps) {
        const char c = source[i];
        if (c == '"') {
            while (i > 0 && !(source[i - 1] == '"' && (i < 2 || source[i - 2] != '\\'))) --i;
            if (i > 0) --i;
        } else if (c == ')' || c == ']' || c == '}') {
            ++depth;
        } else if (c == '(' || c == '[' || c == '{') {
            if (depth-- > 0) continue;
            if (c != '(') return;
            size_t nameEnd = i;
            while (nameEnd > 0 && source[nameEnd - 1] == ' ') --nameEnd;
            size_t nameStart = nameEnd;
            while (nameStart > 0 && (std::isalnum(static_cast<unsigned char>(source[nameStart - 1])) ||
                                     source[nameStart - 1] == '_' || source[nameStart - 1] == ':')) {
                --nameStart;
            }
            literal.callee = source.substr(nameStart, nameEnd - nameStart);
            return;
        } else if (c == ';' && depth == 0) {
            return;
        } else if (c == ',' && depth == 0) {
            ++literal.argument;
        }
    }
}

/// Every string literal of the game's sources.
const std::vector<Literal>& literals() {
    static const std::vector<Literal> found = [] {
        std::vector<Literal> all;
        for (const std::string& source : gameSources()) {
            for (size_t open = source.find('"'); open != std::string::npos; open = source.find('"', open + 1)) {
                if (open > 0 && source[open - 1] == '\'') continue;
                size_t close = open + 1;
                while (close < source.size() && source[close] != '"' && source[close] != '\n') {
                    close += source[close] == '\\' ? 2 : 1;
                }
                if (close >= source.size() || source[close] != '"') break;
                Literal& literal = all.emplace_back(Literal{source.substr(open + 1, close - open - 1)});
                findCall(source, open, literal);
                open = close;
            }
        }
        return all;
    }();
    return found;
}

/// The literals whose text ends so.
Names literalsEndingIn(std::initializer_list<std::string_view> endings) {
    Names names;
    for (const Literal& literal : literals()) {
        const std::string& text = literal.text;
        if (text.empty() || text.find_first_of(" %{}") != std::string::npos) continue;
        for (std::string_view ending : endings) {
            if (text.size() > ending.size() && text.ends_with(ending)) names.insert(text);
        }
    }
    return names;
}

/// The literals given as argument 0 to the first helpers, or as argument 1 to the second.
Names argumentsOf(const Names& first, const Names& second) {
    Names names;
    const auto called = [](const Names& helpers, const std::string& callee) {
        const size_t colons = callee.rfind("::");
        return helpers.contains(callee) || (colons != std::string::npos && helpers.contains(callee.substr(colons + 2)));
    };
    for (const Literal& literal : literals()) {
        if (literal.text.empty()) continue;
        if ((literal.argument == 0 && called(first, literal.callee)) ||
            (literal.argument == 1 && called(second, literal.callee))) {
            names.insert(literal.text);
        }
    }
    return names;
}

/// Text keys given outright to the helpers that look texts up.
Names textKeysOfCode() {
    return argumentsOf({"getText", "ui::text", "showTip", "setTitle2", "addLabel4", "addGreenBtn", "overlay", "bubble"},
                       {"ui::addText", "addCaption", "ui::addButtonLabel", "ui::addGreenButton", "setButtonLabel",
                        "setButtonLabelNew", "pointAt"});
}

/// Clip names given outright to the helpers that make or bind clips.
Names clipsOfCode() {
    return argumentsOf({"setMovieClipDataByName", "getMcDataByName", "MovieClip::create", "playClip", "addDecorClip",
                        "addActor", "SpeechScene::create", "loadOneMcData"},
                       {"ui::addClip", "addClip", "playOnce", "moveAfterPan"});
}

class PackageTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        files::setFolders(GLENFOLD_CONTENT_DIR, testing::TempDir());
        engine::device().pictures = std::make_shared<desktop::SdlPictures>();
        engine::setLogSink([](engine::LogKind kind, std::string_view line) {
            if (kind == engine::LogKind::Missing) reported().insert(std::string(line));
        });
        ResourceLoadManager::loadLoadingTips();
        ResourceLoadManager::loadOneMcData("homepage", "homepage.json", "loading.plist");
        ResourceLoadManager::loadOneMcData("biaopaobaozha", "biaopaobaozha.json", "synthetiseBuliding.plist");
        for (const std::string& atlas : ResourceLoadManager::atlasNames()) {
            if (!spriteFrames().addFile(atlas + ".plist")) unreadAtlases().push_back(atlas);
        }
        if (!spriteFrames().addFile("secretGarden.plist")) unreadAtlases().push_back("secretGarden");
        ResourceLoadManager::loadTables();
        ResourceLoadManager::loadGardenLandBoxMoney();
    }
    static void TearDownTestSuite() { engine::setLogSink(nullptr); }

    static Names& reported() {
        static Names names;
        return names;
    }
    static std::vector<std::string>& unreadAtlases() {
        static std::vector<std::string> names;
        return names;
    }

    static bool hasText(const std::string& key) { return PlayerDataManager::getInstance()->languageDoc.contains(key); }

    /// The names, each as "what name", that the package lacks.
    template <class Has>
    static Names lacking(const Names& names, std::string_view what, Has has) {
        Names missing;
        for (const std::string& name : names) {
            const std::string shown = what.empty() ? name : std::string(what) + " " + name;
            if (!has(name)) missing.insert(shown);
        }
        return missing;
    }
    static Names idsAsNames(const std::vector<std::string>& tables, const char* pattern, bool (*keep)(int) = nullptr) {
        Names names;
        for (const std::string& table : tables) {
            for (const ConfigFileModel* row : ConfigFileManager::getInstance()->getConfigDate(table)) {
                if (!keep || keep(row->id)) names.insert(format(pattern, row->id));
            }
        }
        return names;
    }
};

TEST_F(PackageTest, EveryAtlasTableAndFontReads) {
    EXPECT_EQ(unreadAtlases(), std::vector<std::string>());
    for (const std::string& table : kTables) {
        EXPECT_FALSE(ConfigFileManager::getInstance()->getConfigDate(table).empty()) << table;
    }
    PlayerDataManager* player = PlayerDataManager::getInstance();
    for (int level = 1; level <= 100; ++level) EXPECT_TRUE(ConfigFileManager::getInstance()->getLevelInfoModel(level));
    EXPECT_GT(player->languageDoc.size(), 300u);
    EXPECT_FALSE(player->guideMovieList.empty());
    EXPECT_FALSE(player->chengJiuRows.empty());
    EXPECT_FALSE(player->newerTaskList.empty());
    EXPECT_FALSE(ConfigFileManager::getInstance()->randomGetLoadingTips().empty());

    desktop::SdlFonts fonts;
    for (const char* font : {"ABC.TTF", "LITHOGRAPH_BOLD.TTF"}) {
        EXPECT_TRUE(fonts.metrics(files::fullPath(font), 24)) << font;
    }
}

// Each harvest clip builds its own description, which goes when nothing holds it any longer.
TEST_F(PackageTest, AHarvestDescriptionIsNewForEachClipAndGoesWithIt) {
    auto* tables = ConfigFileManager::getInstance();
    std::weak_ptr<const MovieClipData> first = tables->getShouHuoMcData(1001);
    EXPECT_TRUE(first.expired());
    const auto second = tables->getShouHuoMcData(1001);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->ownedByClip);
    EXPECT_NE(second, tables->getShouHuoMcData(1001));
    EXPECT_EQ(second->imageNames.back(), "sh_1001.png");
}

TEST_F(PackageTest, EveryClipReadsAndFindsItsPictures) {
    size_t clips = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(GLENFOLD_CONTENT_DIR) / "jsonfile")) {
        const std::string name = entry.path().stem().string();
        // The harvest clip's cells point past its own pictures, at the crop's two.
        const auto harvest = name == "shouhuo" ? ConfigFileManager::getInstance()->getShouHuoMcData(1001) : nullptr;
        const MovieClipData* clip = harvest ? harvest.get() : ConfigFileManager::getInstance()->getMcDataByName(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->frameRate, 0) << name;
        EXPECT_GT(clip->frameCount(), 0) << name;
        for (const oneframedata& frame : *clip->frames) {
            for (const onecelldata& cell : frame.cells)
                ASSERT_LT(cell.pictureIndex, std::ssize(clip->imageNames)) << name;
        }
        ++clips;
    }
    EXPECT_GT(clips, 100u);
    // A clip's picture that no atlas holds is reported as it is read.
    EXPECT_EQ(reported(), Names());
}

TEST_F(PackageTest, EveryNameThatTheCodeGivesIsThere) {
    const Names pictures = literalsEndingIn({".png", ".jpg"});
    ASSERT_GT(pictures.size(), 300u);
    EXPECT_EQ(lacking(pictures, "", [](const std::string& name) { return hasPicture(name); }), Names());

    const Names sounds = literalsEndingIn({".mp3"});
    ASSERT_GT(sounds.size(), 50u);
    // The two loops lie at the top of the package, the effects in sound/.
    EXPECT_EQ(lacking(sounds, "sound",
                      [](const std::string& name) {
                          return files::exists(name.ends_with("ack.mp3") ? name : "sound/" + name);
                      }),
              Names());

    const Names clips = clipsOfCode();
    ASSERT_GT(clips.size(), 30u);
    EXPECT_EQ(lacking(clips, "clip",
                      [](const std::string& name) { return ConfigFileManager::getInstance()->getMcDataByName(name); }),
              Names());

    const Names keys = textKeysOfCode();
    ASSERT_GT(keys.size(), 150u);
    EXPECT_EQ(lacking(keys, "text", hasText), Names());
}

TEST_F(PackageTest, EveryNameMadeFromATableIsThere) {
    const auto has = [](const std::string& name) { return hasPicture(name); };
    // Item icons; a decoration shows its shop picture instead.
    EXPECT_EQ(
        lacking(idsAsNames({"sys_item.txt"}, "%d.png", [](int id) { return !ModelId::isDecoration(id); }), "", has),
        Names());
    // The build shop's pictures, of all that it lists (the service buildings are not sold).
    Names shop;
    for (const std::string& table : kShopTables) {
        for (const ConfigFileModel* row : ConfigFileManager::getInstance()->getConfigDate(table)) {
            if (row->type <= 5) shop.insert(format("c%d.png", row->id));
        }
    }
    ASSERT_GT(shop.size(), 40u);
    EXPECT_EQ(lacking(shop, "", has), Names());
    // A crop's four stages on its field and its harvest picture.
    Names crops;
    for (const ConfigFileModel* row : ConfigFileManager::getInstance()->getConfigDate("sys_item.txt")) {
        if (row->type != 1) continue;
        for (int stage = 1; stage <= 4; ++stage) crops.insert(format("%d_%d.png", row->id, stage));
        crops.insert(format("sh_%d.png", row->id));
    }
    ASSERT_GE(crops.size(), 8u * 5);
    EXPECT_EQ(lacking(crops, "", has), Names());
}

// The looks of the farm's objects, named from their ids: a still or a clip of each decoration and obstacle, a tree's
// stages, an obstacle's clearing, an animal's and a pet's clips; and the visitors' and the comic's clips.
TEST_F(PackageTest, EveryMapObjectFindsItsLooks) {
    ConfigFileManager* store = ConfigFileManager::getInstance();
    Names pictures, clips;
    for (const ConfigFileModel* row : store->getConfigDate("sys_decomarationshopitem.txt")) {
        (row->isEffect >= 1 ? clips : pictures).insert(format(row->isEffect >= 1 ? "%d" : "b%d.png", row->id));
    }
    for (const ConfigFileModel* row : store->getConfigDate("sys_mapexpend.txt")) {
        pictures.insert(format("b%d.png", row->id));
        clips.insert(format("%d_remove", row->id));
        if (row->isEffect == 1) clips.insert(format("%d", row->id));
    }
    for (const ConfigFileModel* row : store->getConfigDate("sys_treeshopitem.txt")) {
        for (int stage = 0; stage <= 2; ++stage) {
            for (int style = 0; style <= 2; ++style) clips.insert(format("%d_%d_%d", row->id, stage, style));
        }
        clips.insert(format("%d_4_0", row->id));
    }
    for (const ConfigFileModel* row : store->getConfigDate("sys_animalshopitem.txt")) {
        if (row->id >= 20006) {
            for (const char* look : {"%d_1", "%d_2_0", "%d_2_1", "%d_3", "%d_4", "%d_5"})
                clips.insert(format(look, row->id));
        } else if (row->id <= 20005) {
            // Each kind has its variants: idle, walking up and down, eating, ripe and harvested.
            for (const auto& [kind, variants] :
                 std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}}) {
                for (int variant = 0; variant < variants; ++variant)
                    clips.insert(format("%d_%d_%d", row->id, kind, variant));
            }
        }
    }
    for (const ConfigFileModel* row : store->getConfigDate("sys_farmshopitem.txt")) {
        if (row->animalId >= 20006) {
            for (const char* part : {"b%d.png", "b%d_0.png", "b%d_1.png"}) pictures.insert(format(part, row->id));
        }
        if (row->animalId > 0 && row->animalId < 20006) {
            for (const char* part : {"b%d_b.png", "b%d_l.png"}) pictures.insert(format(part, row->id));
        }
    }
    // A working building's clips: at rest, at work, picked up and let go; and the mailbox's flash when mail comes.
    for (const ConfigFileModel* row : store->getConfigDate("sys_buildingshopitem.txt")) {
        if (row->isEffect < 1) continue;
        for (const char* look : {"%d", "%d_0", "%d_1"}) clips.insert(format(look, row->id));
    }
    clips.insert(format("%d_0_1", ModelId::kMailbox));
    // The visitors' looks, each walking, waiting and reacting, and the opening comic's four pages.
    for (int look = 0; look <= 10; ++look) {
        for (int pose = 2; pose <= 4; ++pose) clips.insert(format("guest%d_%d_0", look, pose));
    }
    for (int page = 1; page <= 4; ++page) clips.insert(format("p%d", page));
    // The brand figure's: walking, its two idle looks, carried and dropped, dozing and waking, and each job.
    for (const char* look : {"999_0_0", "999_1_0", "999_1_1", "999_2_0", "999_2_1", "999_13_1"}) clips.insert(look);
    for (int job = MascotAction::kSow; job <= MascotAction::kOpenRewardBox; ++job)
        clips.insert(format("999_%d_0", job));
    // Their voices: a pet's when it is touched, an animal's and its pen's (the goats' pen is silent).
    Names sounds;
    for (const ConfigFileModel* row : store->getConfigDate("sys_animalshopitem.txt")) {
        sounds.insert(format(row->id >= 20006 ? "pet%d.mp3" : "animalTouch%d.mp3", row->id));
    }
    for (const ConfigFileModel* row : store->getConfigDate("sys_farmshopitem.txt")) {
        if (row->animalId > 0 && row->animalId < 20006 && row->id != 10008)
            sounds.insert(format("animalHouse%d.mp3", row->id));
    }
    EXPECT_EQ(lacking(sounds, "sound", [](const std::string& name) { return files::exists("sound/" + name); }),
              Names());
    ASSERT_GT(clips.size(), 100u);
    EXPECT_EQ(lacking(pictures, "", [](const std::string& name) { return hasPicture(name); }), Names());
    EXPECT_EQ(lacking(clips, "clip",
                      [](const std::string& name) { return ConfigFileManager::getInstance()->getMcDataByName(name); }),
              Names());
}

// Pictures whose number the code works out as it runs, over the range that each number takes.
TEST_F(PackageTest, EveryPictureNumberedAtRunTimeIsThere) {
    Names pictures;
    for (int month = 1; month <= 12; ++month) pictures.insert(format("qiandao_%d.png", month));  // the sign-in calendar
    for (int day = 1; day <= 7; ++day) pictures.insert(format("%d.png", day));            // the login reward's day
    for (int sex = 0; sex < 3; ++sex) pictures.insert(format("ui_hd_2012_%d.png", sex));  // the farmer's card
    for (int blood = 0; blood < 5; ++blood) pictures.insert(format("ui_hd_2021_%d.png", blood));
    for (int style = 1; style <= 5; ++style) pictures.insert(format("production0%d.png", style));  // the tool menu
    // The hills behind the farm, in rows of 10, 9, 5, 4 and 3 pieces.
    for (int piece = 100; piece < 100 + 10 + 9 + 5 + 4 + 3; ++piece) pictures.insert(format("map_%d.png", piece));
    EXPECT_EQ(lacking(pictures, "", [](const std::string& name) { return hasPicture(name); }), Names());
}

// A tree shows its fruit only when ripe, as many as its stage bears: picking hides them one by one and a tap finds
// them.
TEST_F(PackageTest, OnlyARipeTreeBearsFruit) {
    const auto fruits = [](const std::string& name) {
        const MovieClipData* clip = ConfigFileManager::getInstance()->getMcDataByName(name);
        if (!clip) return -1;
        int count = 0;
        for (const onecelldata& cell : clip->frames->front().cells) {
            count += clip->imageNames[cell.pictureIndex].find("elements_") != std::string::npos;
        }
        return count;
    };
    for (const ConfigFileModel* row : ConfigFileManager::getInstance()->getConfigDate("sys_treeshopitem.txt")) {
        for (int stage = 0; stage <= 2; ++stage) {
            for (int style = 0; style <= 2; ++style) {
                EXPECT_EQ(fruits(format("%d_%d_%d", row->id, stage, style)),
                          style == 2 ? FruitTree::fruitsOfStage(stage) : 0)
                    << row->id << " stage " << stage << " style " << style;
            }
        }
        EXPECT_EQ(fruits(format("%d_4_0", row->id)), 0) << row->id;
    }
}

// The second copy of a building is placed from its second price row: that row must know the roof cells too, or taps
// on the roof of every later copy would miss.
TEST_F(PackageTest, EveryPriceRowOfABuildingKeepsItsHitArea) {
    const ConfigFileManager* store = ConfigFileManager::getInstance();
    int checked = 0;
    for (const ConfigFileModel* row : store->getConfigDate("sys_buildingshopitem.txt")) {
        const ConfigFileModel* first = store->getFileModeFileName("sys_buildingshopitem.txt", row->id, 1);
        if (row == first || first->hitArea.empty()) continue;
        EXPECT_EQ(row->hitArea, first->hitArea) << row->id;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "a building with two price rows";
}

// A picture that the toolkit stretches by its named middle is at least as large as that middle and the caps before it.
TEST_F(PackageTest, EveryStretchedPictureHoldsItsMiddle) {
    std::ifstream file(fs::path(GLENFOLD_SOURCE_DIR) / "Classes/component/CommonToolsWidgets.cpp");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const std::regex entry(R"re(\{"([^"]+\.png)", \{(\d+), (\d+), (\d+), (\d+)\}\})re");
    int checked = 0;
    for (std::sregex_iterator match(source.begin(), source.end(), entry), end; match != end; ++match) {
        const std::string name = (*match)[1];
        const SpriteFrame* frame = spriteFrames().find(name);
        ASSERT_TRUE(frame) << name;
        EXPECT_GE(frame->size.width, std::stof((*match)[2]) + std::stof((*match)[4])) << name;
        EXPECT_GE(frame->size.height, std::stof((*match)[3]) + std::stof((*match)[5])) << name;
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

// What the code takes for granted of the tables.
TEST_F(PackageTest, TheTablesHoldWhatTheCodeTakesForGranted) {
    ConfigFileManager* store = ConfigFileManager::getInstance();
    // Every value is a string.
    for (const auto& entry : fs::directory_iterator(GLENFOLD_CONTENT_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("sys_") && name != "tips.txt") continue;
        rapidjson::Document document;
        document.Parse(files::read(name).value_or("").c_str());
        ASSERT_TRUE(document.IsObject() && document.HasMember("data") && document["data"].IsArray()) << name;
        // The loading screen's random tip never picks the first, and divides by zero with only one.
        if (name == "tips.txt") {
            EXPECT_GE(document["data"].Size(), 2u);
        }
        for (const auto& row : document["data"].GetArray()) {
            for (const auto& member : row.GetObject()) {
                EXPECT_TRUE(member.value.IsString()) << name << " " << member.name.GetString();
            }
        }
    }
    // An id is in one table only, and again only in the rows right after it (its price tiers).
    std::map<int, std::string> tableOf;
    for (const std::string& table : kTables) {
        int previous = 0;
        for (const ConfigFileModel* row : store->getConfigDate(table)) {
            const auto [found, added] = tableOf.emplace(row->id, table);
            EXPECT_TRUE(added || (found->second == table && previous == row->id)) << table << " " << row->id;
            previous = row->id;
        }
    }
    const std::map<std::string, std::set<int>> kShopTypes{{"sys_farmshopitem.txt", {1}},
                                                          {"sys_animalshopitem.txt", {2}},
                                                          {"sys_buildingshopitem.txt", {3, 6}},
                                                          {"sys_treeshopitem.txt", {4}},
                                                          {"sys_decomarationshopitem.txt", {5}}};
    for (const auto& [table, types] : kShopTypes) {
        for (const ConfigFileModel* row : store->getConfigDate(table)) {
            EXPECT_TRUE(types.contains(row->type)) << table << " " << row->id;
            EXPECT_FALSE(row->duration > 0 && table == "sys_buildingshopitem.txt" && row->diamond <= 0) << row->id;
        }
    }
    // The guide waits for the bakery's building and not for the feed mill's, on nine fields at level 3.
    EXPECT_GT(store->getFileMode(30001)->duration, 0);
    EXPECT_EQ(store->getFileMode(30002)->duration, 0);
    EXPECT_EQ(store->getLevelInfoModel(3)->maxField, 9);
    for (int id : {31001, 31002, 31003}) EXPECT_NE(store->getFileMode(id)->type, 3) << id;
    for (int id : {31005, 31006, 31015}) EXPECT_FALSE(store->getFileMode(id)->products.empty()) << id;
    for (int id : {1, 2021}) EXPECT_FALSE(store->getFileModeFileName("sys_item.txt", id)) << id;
    for (int id = 2001; id <= 2014; ++id) EXPECT_TRUE(store->getFileModeFileName("sys_item.txt", id)) << id;
    for (int id = 2015; id <= 2020; ++id) EXPECT_EQ(store->getFileMode(id)->type, 10) << id;
    for (int id = 3001; id <= 3006; ++id) EXPECT_EQ(store->getFileMode(id)->type, 9) << id;
    for (int id : {90034, 90086}) EXPECT_TRUE(store->getFileModeFileName("sys_item.txt", id)) << id;

    int crops = 0;
    for (const ConfigFileModel* row : store->getConfigDate("sys_item.txt")) {
        crops += row->type == 1;
        EXPECT_TRUE(row->type == 10 || row->type == 0 || row->coin >= 1) << "sold for nothing: " << row->id;
        EXPECT_TRUE(row->duration == 0 || row->selfDiamond > 0) << "no price to hurry: " << row->id;
        // What a product needs opens no later than the product; every farm starts with some hen feed.
        if (row->id == 1029) continue;
        for (size_t i = 0; i < row->ingredients.size(); i += 2) {
            const ConfigFileModel* part = store->getFileModeFileName("sys_item.txt", row->ingredients[i]);
            ASSERT_TRUE(part) << row->id << " needs " << row->ingredients[i];
            EXPECT_LE(part->level, row->level) << row->id << " needs " << part->id;
        }
        if (const ConfigFileModel* maker = row->source > 0 ? store->getFileMode(row->source) : nullptr) {
            EXPECT_LE(maker->level, row->level) << row->id << " is made in " << maker->id;
        }
    }
    EXPECT_GE(crops, 8);
    for (const ConfigFileModel* row : store->getConfigDate("sys_farmshopitem.txt")) {
        EXPECT_TRUE(row->animalId < 20006 || row->animalIds.size() >= 2) << "pet house " << row->id;
    }

    const std::map<std::string, int> kSystemOpensAt{{"900001", 3},  {"900002", 4},  {"900012", 6},  {"900003", 7},
                                                    {"900004", 7},  {"900013", 8},  {"900006", 10}, {"900008", 15},
                                                    {"900009", 17}, {"900011", 24}, {"900010", 27}};
    for (const auto& [system, level] : kSystemOpensAt) {
        const auto& opening = store->getLevelInfoModel(level)->typeList;
        EXPECT_NE(std::ranges::find(opening, system), opening.end()) << system << " at level " << level;
    }
    for (int level = 2; level <= 100; ++level) {
        EXPECT_GT(store->getLevelInfoModel(level)->totalExp, store->getLevelInfoModel(level - 1)->totalExp) << level;
    }
    PlayerDataManager* player = PlayerDataManager::getInstance();
    EXPECT_EQ(player->newerTaskList.size(), 42u);
    for (size_t i = 0; i < player->guideMovieList.size(); ++i) EXPECT_EQ(player->guideMovieList[i].id, int(i) + 1);
    EXPECT_EQ(player->guideMovieList.size(), 10u);
    // The garden's twelve beds open in order, each for no less than the one before.
    const GardenDataManager* garden = GardenDataManager::getInstance();
    EXPECT_GT(garden->getGardenLandMoney(12), 0);
    for (int plot = 2; plot <= 12; ++plot)
        EXPECT_GE(garden->getGardenLandMoney(plot), garden->getGardenLandMoney(plot - 1));
}

TEST_F(PackageTest, TheFilesBesideTheTablesKeepTheirForm) {
    std::istringstream areas(files::read("mapup.txt").value_or(""));
    std::set<int> seen;
    int cells = 0;
    for (std::string number; std::getline(areas >> std::ws, number, ',');) {
        if (number.find_first_not_of(" \r\n") == std::string::npos) continue;
        seen.insert(std::stoi(number));
        ++cells;
    }
    EXPECT_EQ(cells, 560);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    const std::string refused = files::read("mingan.txt").value_or("");
    ASSERT_FALSE(refused.empty());
    EXPECT_TRUE(refused.ends_with("\r\n"));
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_FALSE(refused[i] >= 'A' && refused[i] <= 'Z') << "an upper-case refused word";
        EXPECT_TRUE(refused[i] != '\n' || (i > 0 && refused[i - 1] == '\r')) << "a line without CR LF";
    }

    for (const char* key : {"min", "minute", "newbieguidelegaloperate"}) EXPECT_TRUE(hasText(key)) << key;
    // The heads show both from the atlas and as files of their own.
    for (int head = 0; head <= 10; ++head) {
        const std::string name = format("ui_hd_1043_%d.png", head);
        EXPECT_TRUE(spriteFrames().find(name) && files::exists(name)) << name;
    }
    const SpriteFrame* ground = spriteFrames().find("ground256.png");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->size, Size(512, 512));
    for (int tile = 0; tile < 40; ++tile) EXPECT_TRUE(files::exists(format("garden_%d.jpg", tile))) << tile;
    for (const char* picture : {"gameLoading1.jpg", "gameBanQuan.jpg"}) EXPECT_TRUE(files::exists(picture));
}

}  // namespace
