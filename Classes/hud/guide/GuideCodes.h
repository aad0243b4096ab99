#pragma once

// Names of the guide's steps. They are keys of the settings store and travel in message 1004, so the spelling stays.
namespace GuideStep {
inline constexpr const char* Start = "start";
inline constexpr const char* HelloWorld = "hello_world";
inline constexpr const char* HarvestLand = "harvest_land";
inline constexpr const char* CropLand = "crop_land";
inline constexpr const char* CropProcess = "crop_process";
inline constexpr const char* UseAnimalHome = "use_animal_home";
inline constexpr const char* BuyAnimal = "buy_animal";
inline constexpr const char* FeedAnimal = "feed_animal";
inline constexpr const char* QuickAnimal = "quick_animal";
inline constexpr const char* HarvestAnimal = "harvest_animal";
inline constexpr const char* BuyBreadHouse = "buy_syn";
inline constexpr const char* Visitor = "visitor";
inline constexpr const char* FeedMill = "siliaochang";
inline constexpr const char* BuyAnimal2 = "buy_animal_2";
inline constexpr const char* FeedAnimal2 = "feed_animal_2";
inline constexpr const char* QuickAnimal2 = "quick_animal_2";
inline constexpr const char* HarvestAnimal2 = "harvest_animal_2";
inline constexpr const char* OrderForm = "order_form";
inline constexpr const char* FriendsBuyItem = "friends_buy_item";
inline constexpr const char* SetName = "set_name";
inline constexpr const char* NewerTask = "newer_task";
inline constexpr const char* HeadInfo = "newbieGuide_head_info";
inline constexpr const char* Market = "market";
inline constexpr const char* Decoration = "decortion_buidling";
inline constexpr const char* SpinWheel = "newbieGuide_turn_turn";
inline constexpr const char* SmallCloud = "newbieGuide_small_cloud";
inline constexpr const char* Gacha = "newbieGudie_NiuDan";
inline constexpr const char* Balloon = "blloon";
inline constexpr const char* Mine = "mine";
inline constexpr const char* SecretGarden = "secret_garden";
inline constexpr const char* SecretGarden2 = "secret_garden2";
// The farm asks for this one, but no level runs it.
inline constexpr const char* BuildingRotation = "building_rotation";
}  // namespace GuideStep

// What callers pass to newbieGUideLegalOperation. A touch on a map object passes that object's model id instead.
namespace GuideOperationCode {
inline constexpr int Settings = 1;
inline constexpr int TouchShip = 10;
inline constexpr int CancelOrder = 11;
inline constexpr int CloseGuestPanel = 12;
inline constexpr int TouchVisitor = 13;
inline constexpr int FriendsPanel = 14;
inline constexpr int SpeedUp = 100;
inline constexpr int AddQueueSlot = 101;
inline constexpr int BuyFromFriend = 102;
inline constexpr int DragFromShop = 104;
inline constexpr int CloseSpinWheel = 105;
inline constexpr int TouchCloud = 106;
inline constexpr int GachaDraw = 107;
inline constexpr int CloseGacha = 108;
inline constexpr int CloseTaskPanel = 109;
inline constexpr int HarvestMenu = 100011;
inline constexpr int SowMenu = 100012;
inline constexpr int TouchLand = 100013;
inline constexpr int FeedAnimal = 100022;
inline constexpr int CollectAnimal = 100023;
inline constexpr int DragRecipe = 300011;
inline constexpr int SecretGardenEntrance = 9999999;
}  // namespace GuideOperationCode

// What the HUD's buttons pass to newbieGUideLegalOperationUI.
namespace GuideHudCode {
inline constexpr int HeadPortrait = 2;
inline constexpr int Shop = 3;
inline constexpr int Friends = 4;
inline constexpr int GoHome = 5;
inline constexpr int NewerTask = 6;
}  // namespace GuideHudCode

// The decoration that the guide has the player buy.
inline constexpr int kGuideDecorationId = 50003;
// Unique ids, on a new farm, of the obstacle that the guide has the player clear and of its stand-in.
inline constexpr int kGuideObstacleIds[] = {89, 133};
