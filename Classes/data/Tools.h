#pragma once

#include <ctime>

#include "Prelude.h"
#include "data/GameIds.h"

class ChongZhiPanel;
struct ConfigFileModel;

// Server time, grid geometry, stock checks and other small services. Only the two flags need the instance.
class Tools {
public:
    // In place of an id: the speed-up of a plain wait.
    static constexpr int kPlainWait = -789;

    static Tools* getInstance();

    bool isInBackground = false;
    bool isInGame = false;
    int32_t frameClock = 0;  // milliseconds; wraps

    // Time, in seconds
    static int gettimer();
    static void setTimer();
    static int getServerTimer();
    /// The server time some seconds from now, held within an int however long a server says they are.
    static int getServerTimerAfter(int64_t seconds);
    /// From now to a server time, held within an int: the server may name any time.
    static int secondsUntil(int serverTime);
    static double getSystemTimeDifference(int serverTime);
    static int timeToTomorrow();
    static std::tm localTime(int time);
    static void resetMTimer();

    // The grid
    static Point convertRowColumnPoint(int row, int column);
    static GridCell convertBuildingPointRowColumn(Point point);
    static GridCell getTouchRowColumn(const Touch& touch, Point dragOffset = {}, Point scrollOffset = {});

    // Items
    static const ConfigFileModel* getItem(int id);
    static const ConfigFileModel* seekConfigModel(std::string_view table, int id);
    static int getItemSellMoney(int id);
    static int getItemNumById(int id);
    // Whether `count` more fit; if not, opens the storage-full popup. Without `byCurrent`, harvests in flight count.
    static bool itemSvaeDetection(int id, int count, bool byCurrent = true);
    // -1 no such item, -2 too few, -3 not stored; else what the store answers.
    static int useItemNumById(int id, int count);
    // -2 no such item, 1 not stored; else what the store answers.
    static int addItem(int id, int count);
    // Only checks: 0 may be bought, -1 no such item, 1 no room, 2 too few coins (both with a tip at the point).
    static int buyItem(Point tipAt, int id, int count, int price);
    // Of a flat list of (id, count), the pairs that would use up the last of a crop that grows on no plot.
    static std::vector<int> useCangKuItemDetecion(const std::vector<int>& pairs);
    // Whether the player has the diamonds; if not, opens the recharge shop.
    static bool detecionDiamonds(int diamonds, ChongZhiPanel* caller = nullptr, bool markPending = false);
    static int getItemQuickNeedGold(int seconds, int id);

    // Models
    static bool detectionBuildigIsMultiState(int modelId);
    static bool detectionBuildigIsAnimalHoust(int modelId);
    static bool detectionSpecialBuilding(int modelId);
    // Rows and columns of the footprint; 0 and 0 for an unknown model.
    static std::array<int, 2> getBuildingArea(int modelId);

    // From 1 to n - 1.
    static int pxRandom(int n);
    static int getlen(const char* text);
    // Appends the pieces to the list and leaves the last one in `text`.
    static void stringDivision(std::string& text, char separator, std::vector<std::string>& pieces);
    static void nodeTwinkleEffect(Node* node);

    // What a walker keeps between the steps of a smoothed path.
    struct PathSmoothing {
        GridCell last{-3, -3};
        bool turning = false;
        float step = 0;
        bool joined = false;
        int count = 0;
    };
    // The target of the next step along `path` (walked from its back), which loses the cell that the step reaches.
    static Point getOptimizationPath(PathSmoothing& state, std::vector<GridCell>& path);

private:
    int syncTime_ = 0;
};
