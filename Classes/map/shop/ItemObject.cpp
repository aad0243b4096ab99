/*
 * Turns a configuration table into the lines of one shop tab. Rows that share an id are the tiers
 * of one item; each such run is condensed into a single line with the tier to show, the current
 * limit and the number owned. Lines that should not be offered are dropped, and the rest are
 * sorted.
 */
#include "map/shop/ItemObject.h"

#include <span>

#include "component/CommonTools.h"
#include "data/ConfigFileManager.h"
#include "data/PlayerDataManager.h"
#include "hud/shop/ShopPanel.h"

namespace {
// Indexed by tab number, so the order must match ShopTab.
constexpr const char* kTables[ShopTab::Count] = {TableName::kFarmShop, TableName::kAnimals, TableName::kBuildings,
                                                 TableName::kTrees, TableName::kDecorations};

// The line of one item, from its tiers in table order.
ItemObject lineOf(std::span<const ConfigFileModel* const> tiers, int tab) {
    const int level = PlayerDataManager::getInstance()->level;
    ItemObject line{.tab = tab, .owned = CommonTools::getItemNum(tab, tiers.front()->id)};
    for (size_t i = 0; i < tiers.size(); ++i) {
        const ConfigFileModel* tier = tiers[i];
        // The last tier that the level has reached sets the limit; with none reached it stays 0.
        if (tier->level <= level) line.limit = tier->maxNum;
        const bool nextIsLocked = i + 1 < tiers.size() && tiers[i + 1]->level > level;
        // Shows the first tier with room, or a full one whose successor is locked. With tiers of 2
        // from level 1 and 4 from level 5, a player who owns 2 sees the first at level 3 (2/2) and
        // the second at level 5 (2/4).
        if ((line.owned < tier->maxNum && !line.row) || (line.owned == tier->maxNum && nextIsLocked)) line.row = tier;
    }
    if (!line.row) line.row = tiers.back();
    // Each copy owned raises the coin price: 100 with an upPrice of 50 costs 250 when three are
    // owned.
    if (line.row->type == ShopType::kDecoration && line.row->prices[0].type == MoneyType::kCoins) {
        line.priceOverride = line.row->prices[0].amount + line.row->upPrice * line.owned;
    }
    return line;
}

bool isListed(const ItemObject& line) {
    const ConfigFileModel& row = *line.row;
    if (row.type > ShopType::kDecoration) return false;
    // A decoration withdrawn from the shop stays listed while the player still has it in stock.
    return line.tab != ShopTab::Decorations || row.shop != 0 || CommonTools::getItemNum(row.id) > 0 ||
           (row.id == ModelId::kFestivalTree && CommonTools::haveHuoDong());
}

bool sortFun(const ItemObject& a, const ItemObject& b) { return a.row->id < b.row->id; }

bool sortFun2(const ItemObject& a, const ItemObject& b) {
    return a.row->level != b.row->level ? a.row->level < b.row->level : sortFun(a, b);
}
}  // namespace

std::vector<ItemObject> ItemObject::linesOfTab(int tab) {
    std::vector<ItemObject> lines;
    if (tab < 0 || tab >= ShopTab::Count) return lines;
    const auto& rows = ConfigFileManager::getInstance()->getConfigDate(kTables[tab]);
    for (auto first = rows.begin(); first != rows.end();) {
        // Only neighbouring rows are grouped, so an item's tiers must be adjacent in the table or
        // it would appear twice.
        const auto last = std::find_if(first, rows.end(), [&](const auto* row) { return row->id != (*first)->id; });
        if (const ItemObject line = lineOf({first, last}, tab); isListed(line)) lines.push_back(line);
        first = last;
    }
    std::ranges::stable_sort(lines, tab == ShopTab::Decorations ? sortFun2 : sortFun);
    return lines;
}
