// The chain of tasks that follows the guide.
#include <algorithm>

#include "hud/tasks/TaskRules.h"
#include "server/core/Context.h"
#include "server/core/Registry.h"

namespace server {
namespace {
constexpr char kTable[] = "sys_newertask.txt";
constexpr int kUncounted = -1;  // the client counts it from the farm
constexpr int kShowcaseTask = 37;

// The number counts from 1, while the table rows and the goals are indexed from 0. After the last
// claim it stands one past the table.
struct TaskChain {
    static constexpr char kName[] = "tasks";
    int number = 1;
    int progress = kUncounted;
    void fields(Archive& a) { a("number", number)("progress", progress); }
};

// What the farm shows needs no report: a task can be complete as it begins.
int progressOf(const Farm& farm, const TaskChain& chain) {
    const taskRules::Goal goal = taskRules::goalOf(chain.number - 1);
    switch (goal.action) {
        // The larger of report and count wins, so the initial -1 gives way to what stands on the
        // farm.
        case TaskAction::BuyBuilding: return std::max(chain.progress, farm.countObjects(goal.id));
        case TaskAction::BuyAnimal: return std::max(chain.progress, farm.countAnimals(goal.id));
        // The level comes from the farm alone; a report is ignored here.
        case TaskAction::GainLevel: return farm.level;
        default: return chain.progress;
    }
}

void noteProgress(Context& c, Buffer& in) {
    const int number = in.readInt();
    const int progress = in.readInt();
    TaskChain& chain = c.farm.part<TaskChain>();
    // A report for a task that was just claimed would otherwise be booked on its successor.
    if (number != chain.number) return c.refuse("progress of a task that is not the current one");
    chain.progress = progress;
    c.send(MessageId::TaskProgress, progress);
}

void claim(Context& c, Buffer& in) {
    const int number = in.readInt();
    TaskChain& chain = c.farm.part<TaskChain>();
    const std::vector<Row>& tasks = c.tables.rows(kTable);
    // With 40 rows the last claim moves the chain to 41, and from then on claims are refused here,
    // before a row is read.
    if (number != chain.number || number > std::ssize(tasks))
        return c.refuse("claim of a task that is not the current one");
    const Row& task = tasks[number - 1];
    if (progressOf(c.farm, chain) < task.num("num")) return c.refuse("claim of an unfinished task");
    // The chain moves on before the rewards are given, so the same claim sent twice no longer
    // matches. The reported progress is dropped, as it belonged to the old task.
    chain = {number + 1, kUncounted};
    c.earn(MoneyType::kCoins, task.num("gold"));
    c.earn(MoneyType::kDiamonds, task.num("diamond"));
    c.addExp(task.num("exp"));
    c.send(MessageId::ClaimTask, number);
}
}  // namespace

void addTasks(Registry& registry) {
    registry.on(MessageId::TaskProgress, noteProgress);
    registry.on(MessageId::ClaimTask, claim);
    registry.onSeed([](Context& c) {
        // Seeding sets the number alone; progress keeps its initial -1.
        if (c.farm.origin == Origin::Showcase) c.farm.part<TaskChain>().number = kShowcaseTask;
    });
    registry.onLogin([](Context& c) {
        const TaskChain& chain = c.farm.part<TaskChain>();
        // This sends the stored progress, which may be -1, and not the value that progressOf()
        // would work out.
        c.send(MessageId::TaskState, chain.number, chain.progress);
    });
}

}  // namespace server
