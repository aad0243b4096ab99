#pragma once

#include "hud/tasks/TaskRules.h"

struct NewerTask;

// The chain of small tasks that follows the guide, one at a time. The server keeps the index and the progress.
class NewerTaskController {
public:
    static constexpr int kUncounted = -1;   // the progress is still to be counted from the farm
    static constexpr int kAdvertTask = 13;  // index of "look at the advert board"

    static NewerTaskController* getInstance();

    int index = 0;
    int progress = 0;
    int extra = 0;

    void setValue(int taskIndex, int taskProgress, int extraValue);
    bool isHaveNewerTask();
    // The row of the current task; null when the chain is over.
    const NewerTask* currentTask() const;
    bool isDone() const;
    void setProgress();
    void addProgressByType(int action, int id);
    void addProgress(int taskIndex);
    void isSuccess();
    void nextTask();
    void allFinish();

    // Takes the player to where the current task is done.
    void baseStep();
    void stepOpenShop(int tab, int itemId);
    void dingdan();  // the order board
    void openAdvert();
};
