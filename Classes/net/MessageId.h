/*
 * Fixes the numbers that both ends of the connection must agree on: the id that opens each frame,
 * the kind of a help message and the ports. The ids are grouped by topic and not by value, and
 * they leave gaps, so each one is written out. Changing a value changes what goes over the wire.
 */
#pragma once

#include <cstdint>

/// The first field of every frame. A request and its reply share one id; docs/protocol.md has the fields.
enum class MessageId : int32_t {
    // Login, connection and the player's record
    Heartbeat = 9,
    // Goes out in two shapes: name, user id and package version, or a single account id.
    Account = 1000,
    // Carries the account alone, or the account followed by its id and token when the record has
    // an id.
    Login = 1001,
    // Sent by sendRequestDiamonds, while sendRequestNowDiamonds sends Diamonds; the two method
    // names are easy to mix up.
    RefreshPlayer = 1002,
    SetName = 1003,
    GuideStep = 1004,
    GuideMovie = 1013,
    LoginAnnouncement = 1015,
    PlayerFlag = 1016,
    Diamonds = 1017,
    EnterFarm = 7990,
    FarmComplete = 7999,
    DebugPlayer = 90009,
    DiamondsAdded = 101004,
    ServerClosed = 101012,
    Announcement = 101014,
    // Too large for 16 bits, so the underlying type has to stay 32 bits wide.
    DebugStores = 16000000,

    // The farm
    MoveFigure = 1007,
    RewardBox = 1010,
    OpenRewardBox = 1011,
    MapObjects = 3001,
    BuyBuilding = 3002,
    MoveBuilding = 3003,
    StoreBuilding = 3005,
    AddQueueSlot = 3006,
    Crops = 3101,
    Production = 3102,
    Animals = 3103,
    SingleProduction = 3104,
    FruitTrees = 3105,
    StoredBuildings = 3107,
    SowLand = 4005,
    HarvestLand = 4006,
    QueueProduct = 4007,
    CollectProduct = 4008,
    FeedAnimal = 4009,
    HarvestAnimal = 4010,
    PickFruit = 4011,
    RemoveFruitTree = 4012,
    PetEats = 4013,
    // Shared by the balloon and the mine; the frame holds only the building's id, with no field
    // that tells the two apart.
    BuildStation = 5010,
    OpenStation = 5011,
    MineItems = 5301,
    BlastMine = 5302,
    BuyAnimal = 6001,
    SpeedUp = 7000,
    SeekHelp = 7002,
    SpecialItem = 7003,
    // Has a short form with kind, target and owner, and a longer one for balloon boxes that ends
    // in item and count.
    GiveHelp = 7004,
    ThankHelper = 7005,
    RemoveObstacle = 9000,

    // The stores
    Barn = 2001,
    Warehouse = 2002,
    ExpandLand = 3030,
    UpgradeStore = 7001,
    // Sent with three plain integers: a kind, a target and an item.
    BuyMissingGoods = 8888,
    BuyUpgradeTool = 8889,

    // The secret garden
    FlowerStore = 6002,
    GardenPlots = 6003,
    HarvestGardenPlot = 6004,
    SowGardenPlot = 6005,
    GardenBuildings = 6006,
    QueueGardenProduct = 6007,
    CollectGardenProduct = 6008,
    EnterGarden = 6009,
    ExpandGarden = 6010,
    AddGardenSlot = 6011,
    Bees = 300011,
    ClaimBeeCup = 300022,

    // Visitors, orders and the fire balloon
    Visitors = 5000,
    Orders = 5001,
    RefreshOrder = 5002,
    DeliverOrder = 5003,
    OrderReward = 5004,
    CancelOrder = 5005,
    MoreOrders = 5007,
    BalloonTask = 5100,
    FillBalloonBox = 5101,
    BalloonLeaves = 5103,
    CallBalloon = 5104,

    // The markets
    MysticMarket = 5200,
    RefreshMysticMarket = 5201,
    Market = 8001,
    PutOnSale = 8002,
    // Names the owner and the counter, both as full integers, whereas the messages about the
    // player's own counters send a byte.
    BuyGoods = 8003,
    Advertise = 8004,
    CollectSale = 8005,
    RemoveSale = 8007,
    Adverts = 8008,
    AddCounter = 8009,
    ClearAdvertCoolDown = 8010,
    BuyAdvertOffer = 103012,

    // Recharge and offers
    DirectRecharge = 7,
    BuyCoinPack = 10001,
    BuyGem = 10002,
    RechargeGifts = 103005,
    LimitedOffer = 103015,
    BuyLimitedOffer = 103016,

    // Friends, mail, rankings and the profile
    Mails = 5501,
    NewMail = 5502,
    ReadMail = 5503,
    ClaimMail = 5504,
    ToggleFriend = 8051,
    FriendList = 8052,
    AddFriend = 8053,
    RefreshFriend = 8054,
    Ranking = 8100,
    NoticePictures = 103006,
    Profile = 103013,
    SaveProfile = 103014,

    // Rewards
    DailyReward = 1006,
    Achievements = 1008,
    ClaimAchievement = 1009,
    AchievementProgress = 1014,
    GiftCode = 3108,
    GachaDraw = 5401,
    WheelPrizes = 5402,
    SpinWheel = 5403,
    BuySpin = 5404,
    SignIn = 103002,
    SignExchange = 103003,
    SignMakeUp = 103004,
    TaskState = 103018,
    ClaimTask = 103019,
    TaskProgress = 103020,
    SignCalendar = 133001,
    GachaPrizes = 300023,

    // The hired helper
    HelperState = 103007,
    HireHelper = 103008,
    HelperSearch = 103009,
    BuyHelperFind = 103010,
    HelperDelivers = 103011,

    // Timed events
    EventOver = 5406,
    EventCounter = 5407,
    EventRecords = 5408,
    Events = 300000,
    EventHandIn = 300001,
    ClaimEventStage = 300018,
    ClaimEventReward = 300021,
};

/// The kind byte of the help messages (SeekHelp, GiveHelp, ThankHelper): what the help between friends is for.
namespace HelpKind {
inline constexpr int FruitTree = 0;
// sendFillFriendBox writes this value as a literal 1, so a change here has to be made there too.
inline constexpr int BalloonBox = 1;
}  // namespace HelpKind

constexpr uint16_t kLoginPort = 12014;
// login() pairs this port with the host from the login record.
constexpr uint16_t kGamePort = 12009;
// Used for the ranking pages, which go over HTTP and not over the game connection.
constexpr uint16_t kWebPort = 8080;
