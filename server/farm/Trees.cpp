// Fruit trees: three crops, then a fourth if a friend helps.

#include <algorithm>

#include "server/farm/Actions.h"
#include "social/achievements/AchievementId.h"
#include "trade/shortage/ShortageRules.h"

namespace server {
namespace {

// Indexed by stage. Stages 0 to 2 bear 2, 3 and 4 fruits, stage 3 bears 4 once a helper has been
// thanked, and stage 4 bears none.
constexpr int kFruitsOfStage[] = {2, 3, 4, 4, 0};
constexpr int kWitheredStage = 3, kDeadStage = 4;
constexpr int kNeighbourAnswersAfter = 60;
constexpr int kNeighbourAsksAgainAfter = 3600;

// While a tree waits for help or thanks, `readyAt` is when that wait began.
bool isBearing(const MapObject& tree) {
    // A dead tree is past both tests, so it stays barren even though its helper still reads
    // kThanked.
    return tree.stage < kWitheredStage || (tree.stage == kWitheredStage && tree.helper == TreeHelp::kThanked);
}

// Null for an unknown id, for an object that is no tree and for a tree without a table row.
// Callers rely on the last case when they dereference the model's row unchecked.
MapObject* treeOf(const Context& c, Farm& farm, int id) {
    MapObject* object = farm.object(id);
    return object && ModelId::isTree(object->model) && c.tables.model(object->model) ? object : nullptr;
}

int fruitOf(const Context& c, const MapObject& tree) {
    const Row* row = c.tables.model(tree.model);
    return row ? row->num("iProductionId") : 0;
}

std::string headOf(const Farm* farm) { return std::to_string(farm ? farm->profile.head : 1); }

void pick(Context& c, Buffer& in) {
    const int id = in.readInt();
    MapObject* tree = treeOf(c, c.farm, id);
    if (!tree || !isBearing(*tree) || !c.isDue(tree->readyAt)) return c.refuse("no ripe fruit");
    // The harvest comes before any change to the tree, so a full barn leaves the fruit hanging.
    if (!harvest(c, {fruitOf(c, *tree), 1}, Source::Tree, id)) return c.refuse("the barn is full");
    c.achieve(tree->model % 2 == 1 ? AchievementId::OddTreesHarvested : AchievementId::EvenTreesHarvested);
    // While fruits remain, `readyAt` is untouched and the next one can be picked at once. The last
    // fruit moves the tree on: after 2, 3 and 4 fruits it reaches stage 3 and withers.
    if (--tree->fruits > 0) return;
    ++tree->stage;
    startFruitCycle(c, *tree);
}

void hurry(Context& c, int id) {
    MapObject* tree = treeOf(c, c.farm, id);
    if (!tree || !isBearing(*tree) || !payToFinish(c, tree->readyAt, fruitOf(c, *tree))) {
        c.refuse("cannot hurry the tree");
    }
}

// Clears withered and dead trees alike, also one that still waits for help or thanks. The tool
// comes from stock or is paid with diamonds, depending on the supply.
void fell(Context& c, int id, Supply supply) {
    const MapObject* tree = treeOf(c, c.farm, id);
    if (!tree || isBearing(*tree)) return c.refuse("no withered tree");
    const Row& row = *c.tables.model(tree->model);
    if (!useGoods(c, {{row.num("removeId"), 1}}, supply)) return c.refuse("no tool for the tree");
    // Erasing the object leaves `tree` dangling. The experience is therefore read from `row`,
    // which belongs to the tables.
    c.farm.objects.erase(id);
    c.addExp(row.num("iExp"));
}

void askForHelp(Context& c, Buffer& in) {
    const int id = in.readInt();
    MapObject* tree = treeOf(c, c.farm, id);
    if (!tree || tree->stage != kWitheredStage || tree->helper != TreeHelp::kMayAsk) return c.refuse("no help needed");
    tree->helper = TreeHelp::kAsked;
    tree->readyAt = c.now;
    c.world.sendToViewers(c.farm.id, Message(MessageId::SeekHelp, Byte{HelpKind::FruitTree}, id, Byte{1}));
}

// Shared by real players and neighbours. The context must be the owner's, and the tree must exist,
// since the lookup is dereferenced unchecked. Storing the helper's id in place of kAsked closes
// the request, so a second helper finds nothing wanted.
void receiveHelp(Context owner, int treeId, const Farm& helper) {
    MapObject& tree = *owner.farm.object(treeId);
    tree.helper = helper.id;
    tree.readyAt = owner.now;
    owner.farm.noteHelper(helper.id);
    // An owner who is looking at another farm gets no message; pushTrees shows the helper on the
    // next entry to the own farm.
    if (!owner.isAtHome()) return;
    owner.send(MessageId::GiveHelp, 0, 1, Byte{HelpKind::FruitTree}, treeId, helper.id, helper.id, headOf(&helper));
}

void giveHelp(Context& c, Buffer& in) {
    const int id = in.readInt();
    Farm* owner = c.world.farm(in.readInt());
    // Players cannot help themselves: the own farm counts as no tree.
    const MapObject* tree = owner && owner != &c.farm ? treeOf(c, *owner, id) : nullptr;
    const bool wanted = tree && tree->helper == TreeHelp::kAsked;
    // The reply names the other player, which is what earns the helper a love point in the game.
    c.send(MessageId::GiveHelp, wanted, wanted, Byte{HelpKind::FruitTree}, id, owner ? owner->id : 0, c.farm.id,
           headOf(&c.farm));
    // The reply has gone out by now, with zeros if no help was wanted, so the helper's client gets
    // an answer either way.
    if (!wanted) return;
    receiveHelp(Context(c.world, *owner), id, c.farm);
    ++c.farm.lovePoints;
    c.addExp(c.tables.model(tree->model)->num("iExp"));
    c.achieve(AchievementId::FriendsHelped);
}

void thank(Context& c, Buffer& in) {
    MapObject* tree = treeOf(c, c.farm, in.readInt());
    // A value above kThanked is read as the id of the farm that helped, so the marker has to stay
    // below the farm ids.
    if (!tree || tree->helper <= TreeHelp::kThanked) return c.refuse("nobody to thank");
    // Must precede startFruitCycle: without the thanks the tree would not count as bearing and
    // would get no growing time.
    tree->helper = TreeHelp::kThanked;
    startFruitCycle(c, *tree);
}

void letNeighboursHelp(Context& c) {
    for (const auto& [id, tree] : c.farm.objects) {
        // A request made at second 1000 is answered by a random neighbour on the first tick from
        // 1060 on, unless a player was faster.
        if (tree.helper != TreeHelp::kAsked || c.now < tree.readyAt + kNeighbourAnswersAfter) continue;
        receiveHelp(c, id, *c.world.farm(c.world.pick(c.world.neighbourIds())));
    }
}

void pushTrees(Context& c, Farm& shown) {
    ListPush list(c, MessageId::FruitTrees);
    for (auto& [id, tree] : shown.objects) {
        if (!ModelId::isTree(tree.model)) continue;
        // A neighbour has nobody to send thanks, so its helped tree goes back to asking once more
        // than an hour has passed. This happens only when somebody enters the farm, and it changes
        // the stored tree.
        if (shown.origin == Origin::Neighbour && tree.helper > 0 && c.now > tree.readyAt + kNeighbourAsksAgainAfter) {
            tree.helper = TreeHelp::kAsked;
        }
        // For a tree that is not bearing, `readyAt` marks the start of a wait and not a ripening
        // time, so 0 is sent instead.
        list.add(BufferIO().add(id, isBearing(tree) ? tree.readyAt : 0, tree.stage, tree.fruits, tree.helper,
                                headOf(c.world.farm(tree.helper))));
    }
}

}  // namespace

// Callers set `stage` and `helper` first, as both decide the outcome. Stages beyond 4 are read as
// dead, which keeps the index inside the table. A tree that is not bearing gets the current time,
// the start of its wait.
void startFruitCycle(Context& c, MapObject& tree) {
    tree.fruits = kFruitsOfStage[std::min(tree.stage, kDeadStage)];
    tree.readyAt = c.now + (isBearing(tree) ? itemSeconds(c.tables, fruitOf(c, tree)) : 0);
}

void addTrees(Registry& registry) {
    registry.onEnterFarm(pushTrees);
    registry.onTick(letNeighboursHelp);
    registry.on(MessageId::PickFruit, pick);
    registry.onSpeedUp(SpeedUpKind::kTree, hurry);
    registry.on(MessageId::RemoveFruitTree, [](Context& c, Buffer& in) { fell(c, in.readInt(), Supply::Stock); });
    registry.onShortage(ShortageKind::CutTree, [](Context& c, int id, int) { fell(c, id, Supply::Diamonds); });
    registry.onKind(MessageId::SeekHelp, HelpKind::FruitTree, askForHelp);
    registry.onKind(MessageId::GiveHelp, HelpKind::FruitTree, giveHelp);
    registry.onKind(MessageId::ThankHelper, HelpKind::FruitTree, thank);
}

}  // namespace server
