#pragma once

#include <ctime>
#include <set>

#include "Prelude.h"
#include "data/ConfigFileModel.h"
#include "data/GameIds.h"
#include "data/records/ChengJiuData.h"
#include "data/records/FireBalloonInfo.h"
#include "data/records/GuestData.h"
#include "data/records/MarketRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/TableRecords.h"

class Command;
class DingDanData;
struct ActivityData;
struct BeeInfo;
struct ChatMessageInfo;
struct MailData;
namespace gotyeapi {
struct GotyeRoom;
}

// The player's whole state, for the life of the process: money, level, and every list that the server fills.
class PlayerDataManager : public Owner {
    // Holds the records of the features, so that this header need not include theirs.
    struct FeatureRecords;
    std::unique_ptr<FeatureRecords> features_;

public:
    using Rows = std::vector<const ConfigFileModel*>;
    static constexpr int kNoShopOffset = 999;

    static PlayerDataManager* getInstance();
    // Starts again from nothing; for tests.
    static void resetInstance();
    PlayerDataManager();
    ~PlayerDataManager() override;

    void setPlayerInfo(const std::string& name, const std::string& text2, int level, int totalExp, int decorationValue,
                       int coins, int diamonds, int greenGems, int blueGems, int purpleGems, int orangeGems,
                       int goodsMaxNum, int maxCropNum, int gameServerTime, int adCoolDown, int playerId,
                       int brandCoins);
    // Of a refreshed player record only the diamonds count.
    void chanegData(int newDiamonds) { diamonds = newDiamonds; }

    // Money. A price list is flat: type, amount, type, amount...
    int getMoney(int type) const;
    static int convertmoenyIdMoenyType(int itemId);
    static std::vector<int> getMoneyVec(const ConfigFileModel* row);
    bool detectionMoneyTypeAdequate(int type, int amount) const;
    bool moneyDetectionBuyAdequate(const ConfigFileModel* row) const;
    // At a shortfall, opens the gem panel and shows a tip.
    bool detectionBuyBuildingAndItemMoney(const std::vector<int>& prices) const;
    bool moneyIsOk(int type, int delta) const;
    // The one writer of the counters: 0, or -1 when it refuses.
    int moneyChangeType(int type, int delta, bool notify = true);
    void buyBuildingandItemConsumeMoney(const std::vector<int>& prices);

    // Experience, and what opens with the level
    void addExp(int amount);
    void upDataNowLevelTopExp(int ofLevel);
    void openSystemFun(int systemId);
    void playerLevelSystemOpenDection(int ofLevel);
    void resetLevelOpenSystem(int upToLevel);
    // Each gives the open rows, then the next one to open.
    Rows nowCanPlantingSeeds() const;
    Rows nowCanPlantingGarden() const;
    Rows playerCurrentLevelOpenNode(const ConfigFileModel* building) const;
    void nowCanFindItem();
    std::vector<NewGuildData> getCurrentViewNewbeiGuide() const;
    const ChengJiuDataBase* getChengJiuDataBase(int id, int stage) const;

    // Lists
    DingDanData* getDingDanDataById(int id) const;
    GuestData* getGuestDataById(int slot) const;
    void clearMarketData();
    void clearOrderVetor();
    void clearGuest();
    void clearRankingData();

    // Kuodi: land expansion
    static int kuoDiNeedNum(int area);
    bool canOpen(int area) const;
    void openBorder(int area);
    // Rebuilds `openedAreas`, `borderList` and the map's closed cells from `expansionMask` and "mapup.txt".
    void rebuildBorder();

    // Scene switches
    void gotoPlayerHome(int ownerId);
    void gotoSecretGarden();
    void gotoMainScene();
    void dingdanItemEffectPlayOver(const Event& event);

    // Identity and progress
    std::string playerName;
    std::string playerText2;
    int playerId = 0;
    int loginValue3 = 0;
    int level = 0;
    int totalExp = 0;
    int nowExp = 0;
    int nowLevelTopExp = 0;
    int decorationValue = 0;
    int loveNum = 0;
    int friendshipNum = 0;
    PlayerHeadPortraitInfo headInfo;
    OtherPlayerData otherPlayer;

    int coins = 0;
    int diamonds = 0;
    int greenGems = 0;
    int blueGems = 0;
    int purpleGems = 0;
    int orangeGems = 0;
    int brandCoins = 0;

    // The login
    static inline std::string serverName;
    static inline std::string serverName4chat;
    std::string serverShortName;
    LoginData loginData;
    int gameServerTime = 0;
    int loginTimeValue = 0;
    std::tm loginLocalTime{};
    int loginFlag1 = 0;
    int loginFlag2 = 0;  // the settings panel offers gift codes
    int isRoulette = 0;
    int isNiuDan = 0;
    int loginFlag5 = 0;  // the guide runs
    bool isLogin = false;
    bool beforeGameLogin = true;
    bool gongGaoShown = true;  // the server is open
    bool gameStartFlag = false;
    bool serverFlag = false;  // of message 1016; nothing depends on it
    bool errorPanelOnLoss = true;
    bool loginSceneSignIn = true;
    bool reloginSignIn = true;
    bool analyticsAccount = false;  // reported once a process

    // Systems opened by level: `openSysN` is system 900000 + N
    bool openSys1 = false, openSys2 = false, openSys3 = false, openSys4 = false, openSys5 = false, openSys6 = false,
         openSys7 = false, openSys8 = false, openSys9 = false, openSys10 = false, openSys11 = false, openSys12 = false,
         openSys13 = false;

    // Stores: capacities, and item id to count
    int goodsMaxNum = 0;
    int maxCropNum = 0;
    int flowerMaxNum = 0;
    std::map<int, int> cropsMap;
    std::map<int, int> goodsMap;
    std::map<int, int> storeBuildingNum;

    // The farm
    int mascotModelRow = 0;
    int mascotModelCol = 0;
    int expansionMask = 0;  // area m is open when bit m - 1 is clear
    std::vector<int> borderList;
    std::map<int, int> openedAreas;
    std::map<int, std::vector<int>> mineItemQueue;
    PlayerRewardBoxData ownRewardBox;
    PlayerRewardBoxData visitedRewardBox;
    bool inSecretGarden = false;
    int sceneState = 0;  // 1 once the garden scene runs
    std::vector<BeeInfo>& beeList;

    // The build shop
    struct {
        int tab = 0;
        float offset = kNoShopOffset;
    } shopState;
    int shopListOpen = 0;
    std::vector<int> newShopIds;

    // Orders, visitors and the fire balloon
    std::vector<Ref<DingDanData>> orderList;
    std::vector<Ref<GuestData>> guestList;
    FireBalloonInfo fireBalloon;
    std::vector<int> balloonWaitIds;
    FriendFill friendFill;

    // Markets and adverts
    std::vector<std::optional<MarketInfo>> marketList;
    int marketStallCount = 0;
    int marketOwnerId = 0;
    int marketCounterValue = 0;  // the friend-shelf figure of the friend replies
    int marketSaleTab = 0;       // 0 warehouse, 1 barn
    int adCoolDown = 0;
    std::vector<FriendData> marketFriendList;
    std::vector<AdvertInfo> advertList;
    bool advertHasOffer = false;
    bool advertOfferOver = false;
    std::vector<ShenMiData> shenMiList;
    ShenMiDaoJiShi shenMiCountdown;

    // Recharge
    std::string rechargeText;
    std::vector<ChongZhiData> rechargeOffers;
    std::vector<ChongZhiData> coinPacks;
    std::vector<std::vector<RechargeAwardData>> rechargeAwards;
    RechargeGift firstRecharge;
    LimitOffer limitOffer;

    // Friends and chat; the histories are newest first
    std::vector<FriendData> friendList;
    std::vector<FriendData> needHelpList;
    std::vector<FriendData> helpedMeList;
    std::vector<ChatMessageInfo>& worldMessages;
    std::vector<ChatMessageInfo>& whisperMessages;
    std::vector<gotyeapi::GotyeRoom>& chatRooms;
    gotyeapi::GotyeRoom& currentRoom;
    bool chatPanelOpen = false;

    // Rankings by coins, fire balloon and decoration; the player's own line comes first
    std::array<std::vector<PaiHangData>, 3> worldRankings;
    std::array<std::vector<PaiHangData>, 3> friendRankings;
    int rankedFriendCount = 0;
    bool rankingLoaded = true;  // cleared once all three pages have arrived

    // Achievements
    Command& command;
    std::vector<ChengJiuData> chengJiuList;
    std::vector<ChengJiuDataBase> chengJiuRows;
    std::map<std::string, bool> chengJiuReached;  // by "id_stage"
    bool chengJiuOpen = false;

    // Tom, the hired helper
    int tomHireState = 0;
    int tomFindState = 0;
    int tomFindOver = 0;
    int tomWorkState = 0;
    int tomDiscountState = 0;
    int tomHireTime = 0;
    int tomRestTime = 0;
    int tomDiscountTime = 0;
    int tomFindItemId = 0;
    int tomFindValue = 0;
    std::string tomFindText1;
    std::string tomFindText2;
    std::vector<int> findItemIds12;
    std::vector<int> findItemIds34;

    // The sign-in calendar
    bool signedToday = false;
    std::vector<int> signDays;  // one a day: 0 not signed, 1 signed, 2 missed
    int signDay = 0;
    int signMonth = 0;
    int signBadges = 0;
    int signCountdown = 0;
    std::vector<SignGiftData> signGifts;

    // Events, mail, gacha and wheel
    ActivityData& activity;
    ActivityData& nextActivity;
    int eventCounter = 0;
    int eventValue = 0;
    std::vector<HuoDongData> huoDongList;
    std::vector<MailData>& mailList;
    int niuDanProgress = -1;
    int niuDanLevelPrize = 0;
    std::map<int, std::vector<NiuDanData>> niuDanPrizes;  // by the tier's cost
    std::vector<ZhuanData> zhuanList;
    bool maySpin = false;
    SpinResult spinResult;

    // The guide and the tasks
    std::vector<NewGuildData> guideMovieList;
    int guideMovieLevel = 0;
    std::vector<NewerTask> newerTaskList;
    int newerTaskState = 0;
    bool newerTaskHint = false;

    // Texts and sound
    std::map<std::string, std::string, std::less<>> languageDoc;
    std::map<int, DongWuMcNum> dongWuMcNum;
    bool backSoundOn = true;
    bool soundEffectOn = true;
    std::string currentMusic;

private:
    void levelUp();
    Rows openAndNextItems(const std::function<bool(const ConfigFileModel&)>& wanted) const;
    void beginSceneSwitch();
    void emptyFarmLayers();
    /// The map model, the visitor slots, the market stalls and the orders.
    void clearFarm();
};
