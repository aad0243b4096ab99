// ResourceLoadManager: one reader for each data file.

#include <rapidjson/document.h>

#include "app/ResourceLoadManager.h"
#include "data/ConfigFileManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "garden/GardenDataManager.h"

namespace {

// Compared with the "platform" column of the products sold for money and the "type" column of the
// recharge awards; rows for another platform are dropped.
constexpr std::string_view kPlatform = "android";

// A row of a table, whose values are all strings. A key that it lacks reads as empty.
class Row {
public:
    explicit Row(const rapidjson::Value& value) : value_(value) {}

    std::string text(const std::string& key) const {
        // A value that is not a JSON string also reads as empty, so a bare 5 is ignored where "5"
        // is read.
        const auto member = value_.FindMember(key.c_str());
        return member != value_.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
    }
    int number(const std::string& key) const { return leadingInt(text(key)); }
    std::vector<int> numbers(const std::string& key) const { return splitInts(text(key)); }

private:
    // A reference, not a copy: a Row is valid only while its document lives. text() returns a
    // copy, so what it gives can be kept.
    const rapidjson::Value& value_;
};

// An unreadable file is parsed as empty text, which RapidJSON reports as an error. Unreadable,
// malformed and non-object input therefore all give false. Parse copies the strings into the
// document, so the temporary text may go away afterwards.
bool parseObject(std::string_view file, rapidjson::Document& document) {
    return !document.Parse(files::read(file).value_or("").c_str()).HasParseError() && document.IsObject();
}

// Expects an object whose "data" member is an array, and makes no calls for any other shape.
// Entries that are not objects are skipped and the rest still read. The document dies on return,
// so `take` must not keep the Row.
void forEachRow(std::string_view file, const std::function<void(const Row&)>& take) {
    rapidjson::Document document;
    if (!parseObject(file, document)) return;
    const auto data = document.FindMember("data");
    if (data == document.MemberEnd() || !data->value.IsArray()) return;
    for (const rapidjson::Value& row : data->value.GetArray()) {
        if (row.IsObject()) take(Row(row));
    }
}

using Model = ConfigFileModel;
using Columns = std::initializer_list<std::pair<const char*, int Model::*>>;

// Which of the usual columns a table has: the item table has no prices, area or shop description, and the obstacle
// table keys its rows by "id" and has neither type, prices nor description.
enum class Layout { kShop, kItems, kObstacles };

// Reads the columns that the shop and item tables share, the table's own integers, and whatever `more` adds.
void readModels(const char* table, Layout layout, Columns columns, void (*more)(const Row&, Model&) = nullptr) {
    // The table name does double duty: it is the file to read and the key under which the models
    // are stored.
    forEachRow(table, [&](const Row& row) {
        Model model;
        model.id = row.number(layout == Layout::kObstacles ? "id" : "iId");
        model.name = row.text("sName");
        if (layout != Layout::kObstacles) model.type = row.number("iType");
        model.exp = row.number("iExp");
        model.level = row.number("iLevel");
        if (layout != Layout::kItems) model.area = row.text("area");
        if (layout == Layout::kShop) {
            model.description = row.text("sDiscription");
            // The columns count from 1 and the array from 0, so prices[0] comes from "iPriceType1"
            // and "iPrice1". The size of the array decides how many pairs are looked up.
            for (size_t i = 0; i < model.prices.size(); ++i) {
                model.prices[i] = {row.number(format("iPriceType%d", i + 1)), row.number(format("iPrice%d", i + 1))};
            }
        }
        // Each column pairs a key with a pointer to an int member, so {"iMaxNum", &Model::maxNum}
        // acts as model.maxNum = row.number("iMaxNum"). An integer column needs only a new pair in
        // its table's list.
        for (const auto& [key, field] : columns) model.*field = row.number(key);
        // Runs after the shared columns, so it can add to or overwrite them, and before the model
        // is moved away. It is a plain function pointer, so the lambdas passed for it cannot
        // capture anything.
        if (more) more(row, model);
        ConfigFileManager::getInstance()->addConfigFileModel(table, std::move(model));
    });
}

// The readers that push_back into these lists do not clear them first, so a second pass would
// append the rows again. The started_ check in startLoadResource guards the start-up pass against
// that.
PlayerDataManager& player() { return *PlayerDataManager::getInstance(); }

}  // namespace

void ResourceLoadManager::loadItemConfigJson() {
    readModels(TableName::kItems, Layout::kItems,
               {{"iDuration", &Model::duration},
                {"iSource", &Model::source},
                {"iDiamond", &Model::diamond},
                {"iSelfDiamond", &Model::selfDiamond},
                {"iCoin", &Model::coin}},
               [](const Row& row, Model& model) {
                   model.ingredients = row.numbers("ingredients");
                   // This table's key is "discription", not the "sDiscription" of the shop tables,
                   // so the shared code leaves the description out for this layout and it is
                   // filled here.
                   model.description = row.text("discription");
               });
}

void ResourceLoadManager::loadBuildingConfigJson() {
    readModels(TableName::kBuildings, Layout::kShop,
               {{"iMaxNum", &Model::maxNum},
                {"iDuration", &Model::duration},
                {"iDiamond", &Model::diamond},
                {"isEffect", &Model::isEffect},
                {"openType", &Model::openType},
                {"opt", &Model::opt},
                {"buff", &Model::buff},
                {"grid", &Model::grid}},
               [](const Row& row, Model& model) {
                   // Mastery and products are kept as raw text here, without being split into
                   // numbers.
                   model.mastery = row.text("sMastery");
                   model.products = row.text("sProducts");
               });
}

void ResourceLoadManager::loadFarmShopItemConfigJson() {
    readModels(TableName::kFarmShop, Layout::kShop,
               {{"iMaxNum", &Model::maxNum},
                {"iDuration", &Model::duration},
                {"iCapacity", &Model::capacity},
                {"sAnimalId", &Model::animalId},
                {"iHavItem", &Model::havItem},
                {"sTools", &Model::tools},
                {"iFunc", &Model::func},
                {"isEffect", &Model::isEffect},
                {"opt", &Model::opt}},
               [](const Row& row, Model& model) {
                   const std::vector<std::string> ids = splitText(row.text("sAnimalId"), ',');
                   // The same column also goes into the single animalId above. The list is filled
                   // only for two ids or more: "5,7" stores 5 and 7, while "5" leaves animalIds
                   // empty, so an empty list means that animalId alone counts.
                   if (ids.size() < 2) return;
                   for (const std::string& id : ids) model.animalIds.push_back(leadingInt(id));
               });
}

void ResourceLoadManager::loadAnimalShopConfigJson() {
    readModels(TableName::kAnimals, Layout::kShop,
               {{"iMaxNum", &Model::maxNum},
                {"iAreaId", &Model::areaId},
                {"iProductId", &Model::productId},
                {"iTime", &Model::time},
                {"iFedId", &Model::fedId},
                {"iProductionNum", &Model::productionNum}});
}

void ResourceLoadManager::loadMapExpendJson() {
    // JSON keys are matched by exact case: this table has "removeID" and the tree table
    // "removeId", both read into the same field.
    readModels(TableName::kObstacles, Layout::kObstacles,
               {{"removeID", &Model::removeId}, {"isEffect", &Model::isEffect}});
}

void ResourceLoadManager::loadDecomarationShopItemJson() {
    readModels(TableName::kDecorations, Layout::kShop,
               {{"iUpPrice", &Model::upPrice},
                {"fScore", &Model::score},
                {"iShop", &Model::shop},
                {"isEffect", &Model::isEffect},
                {"saleoff", &Model::saleoff},
                {"vip", &Model::vip},
                {"series", &Model::series},
                {"opt", &Model::opt},
                {"buff", &Model::buff}});
}

void ResourceLoadManager::loadTreeShopConfigJson() {
    readModels(TableName::kTrees, Layout::kShop,
               {{"iMaxNum", &Model::maxNum},
                {"iDuration", &Model::duration},
                {"iProductionId", &Model::productionId},
                {"removeId", &Model::removeId},
                {"isEffect", &Model::isEffect},
                {"opt", &Model::opt},
                {"buff", &Model::buff}});
}

void ResourceLoadManager::loadLevelInfoJson() {
    forEachRow(TableName::kLevels, [](const Row& row) {
        std::string openList = row.text("sOpenList");
        // The list may use both separators. "1:2;3:4" first becomes "1:2:3:4" and is then split on
        // the colon into one flat list, so any grouping by semicolon is lost.
        std::ranges::replace(openList, ';', ':');
        const int level = row.number("iLevel");
        // The level is passed twice, as the key and as the first field of the record. The braces
        // fill the record by position, so their order must match its declaration.
        ConfigFileManager::getInstance()->addLevelInfoModel(
            level, {level, row.number("iLevelExp"), row.number("iTotalExp"), splitInts(openList, ':'),
                    row.number("iMaxField"), splitText(row.text("sType"), ',')});
    });
}

void ResourceLoadManager::loadBuildingAreaString() {
    for (const std::string& entry : splitText(files::read("hit_area.txt").value_or(""), ':')) {
        // Entries are separated by colons, and whatever stands before the first 'b' is ignored.
        // The first number after it is the id and the rest are the area: 12, 3, 4 stores {3, 4}
        // under 12. An entry without a 'b' or without numbers is skipped; an id alone stores an
        // empty list.
        const size_t letter = entry.find('b');
        if (letter == std::string::npos) continue;
        const std::vector<int> numbers = splitInts(entry.substr(letter + 1));
        if (!numbers.empty())
            ConfigFileManager::getInstance()->addHitArea(numbers[0], {numbers.begin() + 1, numbers.end()});
    }
}

void ResourceLoadManager::loadBuildingOffestJson() {
    for (const std::string& line : splitText(files::read("stagefx_gameoffset.txt").value_or(""), '\n')) {
        const std::vector<int> numbers = splitInts(line);
        // Each line needs three numbers, passed on in file order. Shorter lines, blank ones
        // included, are skipped, and numbers after the third are ignored.
        if (numbers.size() >= 3)
            ConfigFileManager::getInstance()->addBuildingOffset(numbers[0], numbers[1], numbers[2]);
    }
}

void ResourceLoadManager::loadText() {
    rapidjson::Document document;
    // There is no "data" array in this layout: the root object itself maps each key to its text,
    // which is why forEachRow is not used. Members that are not strings are skipped.
    if (!parseObject("language.json", document)) return;
    for (const auto& member : document.GetObject()) {
        if (member.value.IsString()) player().languageDoc.emplace(member.name.GetString(), member.value.GetString());
    }
}

void ResourceLoadManager::loadLoadingTips() {
    // Despite the .txt ending this is parsed as JSON with a "data" array, like the sys_ tables
    // below. startLoadResource reads it ahead of the other tables.
    forEachRow("tips.txt",
               [](const Row& row) { ConfigFileManager::getInstance()->addLoadingTip(row.text("content")); });
}

void ResourceLoadManager::loadDongWuMcNum() {
    constexpr int kSheep = 20004;
    // Opens no file: the one entry is fixed in code, and as it is assigned rather than appended, a
    // repeated call changes nothing.
    player().dongWuMcNum[kSheep] = {4, 2};
}

void ResourceLoadManager::loadChongZhiData() {
    forEachRow("sys_paymoney.txt", [](const Row& row) {
        const ChongZhiData product{row.number("id"), row.text("sname"), row.number("rmb"), row.number("number")};
        // A price of 0 marks a coin pack, kept whatever its platform. Any other price makes an
        // offer, kept only for this platform: with "ios" in the platform column, a row with rmb 6
        // is dropped but one with rmb 0 stays.
        if (product.rmb == 0) {
            player().coinPacks.push_back(product);
        } else if (row.text("platform") == kPlatform) {
            player().rechargeOffers.push_back(product);
        }
    });
}

void ResourceLoadManager::loadRechargeAwardData() {
    forEachRow("sys_recharge_award.txt", [](const Row& row) {
        if (row.text("type") != kPlatform) return;
        const std::vector<int> pairs = row.numbers("umthingn");
        // The group is added before its pairs are read, so each matching row gets one, even an
        // empty one, and the groups keep the order of the rows.
        auto& group = player().rechargeAwards.emplace_back();
        // The flat list is taken two at a time: 101, 5, 102, 3 gives {101, 5} and {102, 3}, and an
        // odd last number is left out. Testing i + 1 rather than size() - 1 matters, because the
        // unsigned subtraction would wrap round on an empty list.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) group.push_back({pairs[i], pairs[i + 1]});
    });
}

void ResourceLoadManager::loadChengJiu() {
    forEachRow("sys_achievement.txt", [](const Row& row) {
        // Filled by position, so the order must follow the fields of the record. The time column
        // is stored multiplied by 60: 5 becomes 300.
        player().chengJiuRows.push_back({row.number("id"), row.number("level"), row.text("achievement"),
                                         row.text("description"), row.number("exp"), row.number("diamond"),
                                         row.number("num"), row.number("time") * 60});
    });
}

void ResourceLoadManager::loadNewGuild() {
    forEachRow("sys_newPlayerGuide.txt", [](const Row& row) {
        // Rows whose id is 0 are left out of the guide list.
        if (const int id = row.number("id"))
            player().guideMovieList.push_back({row.text("sname"), id, row.number("iLevel")});
    });
}

void ResourceLoadManager::loadSignItemInfoConfig() {
    forEachRow("sys_signiteminfo.txt", [](const Row& row) {
        player().signGifts.push_back({row.number("id"), row.text("name"), row.number("num")});
    });
}

void ResourceLoadManager::loadNewerTaskConfig() {
    forEachRow("sys_newertask.txt", [](const Row& row) {
        // Also filled by position. Several neighbouring values are integers, so swapping two of
        // them would still compile.
        player().newerTaskList.push_back({row.number("id"), row.number("exp"), row.number("gold"),
                                          row.number("diamond"), row.number("num"), row.number("type"),
                                          row.text("title"), row.text("content")});
    });
}

void ResourceLoadManager::loadNiuDanConfig() {
    forEachRow("sys_capsule.txt", [](const Row& row) {
        const int type = row.number("iType");
        // Prizes are grouped by type, and each one also carries its type, so it can be used apart
        // from its group.
        player().niuDanPrizes[type].push_back({row.number("itemId"), type, row.number("num")});
    });
}

void ResourceLoadManager::loadGardenLandBeeConfig() {
    forEachRow("sys_garden_bee.txt", [](const Row& row) {
        GardenDataManager::getInstance()->saveGardenLandBee(
            row.number("beeId"), {row.text("sName"), row.number("exp"), row.number("min"), row.number("max")});
    });
}

void ResourceLoadManager::loadBeeInfoConfig() {
    forEachRow("sys_beeinfo.txt", [](const Row& row) {
        std::vector<int> flowers = row.numbers("flower");
        // Makes the list exactly two long, so both reads below are in range. No flowers gives
        // kNoFlower twice, one flower gives that flower and kNoFlower, and a third is dropped.
        flowers.resize(2, BeeInfo::kNoFlower);
        BeeInfo& bee = GardenDataManager::getInstance()->beeList.emplace_back();
        bee.id = row.number("id");
        bee.fower1 = flowers[0];
        bee.fower2 = flowers[1];
    });
}

// Called from statLoadSecretGarden rather than loadTables, so it can run more than once in a
// session.
void ResourceLoadManager::loadGardenLandBoxMoney() {
    forEachRow("sys_garden_field_money.txt", [](const Row& row) {
        GardenDataManager::getInstance()->saveGardenLandMoney(row.number("fieldid"), row.number("cost"));
    });
}
