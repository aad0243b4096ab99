/*
 * Moves a plot through sowing, waiting and harvest. A `crop` of 0 marks it empty, and sowing,
 * harvesting and the push to the client test that value. Sowing from stock and sowing for diamonds
 * share one path and differ only in the supply passed along.
 */
#include "server/farm/Actions.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

// The harvest returns the sown item's own id, so one seed comes back as two of the same item.
constexpr int kYield = 2;

void sow(Context& c, int plotId, int seed, Supply supply) {
    MapObject* plot = c.farm.object(plotId);
    if (!plot || plot->model != ModelId::kLand || plot->crop != 0) return c.refuse("no empty plot");
    // The type test comes first, so the item's row is read only for an id that the tables call a
    // seed.
    if (c.tables.itemType(seed) != ItemType::kSeed || c.tables.item(seed)->num("iLevel") > c.farm.level) {
        return c.refuse("not a seed for this level");
    }
    // Goods are taken after the plot, type and level checks, so those refusals cost nothing.
    if (!useGoods(c, {{seed, 1}}, supply)) return c.refuse("no seed");
    plot->crop = seed;
    plot->readyAt = c.now + itemSeconds(c.tables, seed);
}

void harvestPlot(Context& c, Buffer& in) {
    const int id = in.readInt();
    MapObject* plot = c.farm.object(id);
    if (!plot || plot->crop == 0 || !c.isDue(plot->readyAt)) return c.refuse("no ripe crop");
    if (!harvest(c, {std::exchange(plot->crop, 0), kYield}, Source::Plot, id)) return c.refuse("the barn is full");
    c.achieve(AchievementId::PlotsHarvested);
}

void ripen(Context& c, int plotId) {
    MapObject* plot = c.farm.object(plotId);
    if (!plot || !payToFinish(c, plot->readyAt, plot->crop)) c.refuse("cannot ripen the crop");
}

// Reads the shown farm, not the player's own, so a visitor sees the host's crops.
void pushCrops(Context& c, Farm& shown) {
    ListPush crops(c, MessageId::Crops);
    for (const auto& [id, plot] : shown.objects) {
        if (plot.crop != 0) crops.add(BufferIO().add(id, Short{plot.crop}, plot.readyAt));
    }
}

}  // namespace

void addPlots(Registry& registry) {
    registry.onEnterFarm(pushCrops);
    registry.on(MessageId::SowLand, [](Context& c, Buffer& in) {
        const int plotId = in.readInt();
        sow(c, plotId, in.readInt(), Supply::Stock);
    });
    registry.onShortage(ShortageKind::Sow, [](Context& c, int id, int seed) { sow(c, id, seed, Supply::Diamonds); });
    registry.on(MessageId::HarvestLand, harvestPlot);
    registry.onSpeedUp(SpeedUpKind::kPlot, ripen);
}

}  // namespace server
