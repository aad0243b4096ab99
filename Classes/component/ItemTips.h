#pragma once

#include <string>

#include "Prelude.h"

class ItemBase;
struct ConfigFileModel;

/// The one tooltip of item icons: a card centred on this node, above the HUD.
class ItemTips : public Node {
public:
    static ItemTips* getInstance();
    static std::string getTimeStr(int minutes);

    void showTips(ItemBase* icon);
    void resetTipsPoint(ItemBase* icon);
    void close();

    bool shown = false;

private:
    void addRecipe(const ConfigFileModel& row);
    void addName(const ConfigFileModel& row);
    void addDuration(int minutes);
    void addDescription(const ConfigFileModel& row);
    void addScore(int score);
};
