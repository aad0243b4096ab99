#pragma once

// The names of the custom events and notifications. A comment gives the data that one carries.
namespace events {

// Start-up and scenes
inline constexpr char kLoadReady[] = "LOADREADY";
inline constexpr char kResourceLoadOver[] = "resource_load_over";
inline constexpr char kLoadSecretGarden[] = "LOADER_SECRET_GARDEN";
inline constexpr char kSignInFailure[] = "SIGN_IN_FAILURE";
inline constexpr char kSocketAcceptOver[] = "SOCKET_ACCEPT_OVER";  // the initial data have all arrived
inline constexpr char kCanLogin[] = "CANLOGIN";                    // the loading screen is over
inline constexpr char kChangeScene[] = "change_scene_event";
inline constexpr char kLeaveSecretGardenScene[] = "LEAVE_SECRET_GARDEN_SCENE";
inline constexpr char kSignOutGame[] = "sign_out_game";

// The player
inline constexpr char kPlayerInfoInitOk[] = "PLAYERINFO_INIT_OK";
inline constexpr char kResetFriendButton[] = "RESET_FRIENDBTN";
inline constexpr char kMoneyUpdate[] = "moneyupdate";
inline constexpr char kPlayerLevelUp[] = "PLAYER_LEVEL_UP";
inline constexpr char kLevelUpPanelClose[] = "LEVELUP_PANEL_CLOSE";
inline constexpr char kResetHeadPortrait[] = "RESET_HEAD_PORTRAIT";
inline constexpr char kDecorationChange[] = "decoration_change";
inline constexpr char kGift[] = "GIFT";

// The map
inline constexpr char kMapDataUpdate[] = "MAP_DATA_UPDATE";  // text "taken,column,row"
inline constexpr char kCloseBuildingMenuAndProgress[] = "close_buildingMenu_and_progress";
inline constexpr char kMovieClipPlayOver[] = "movieclipplayover";  // the clip
inline constexpr char kCameraMoveOver[] = "camera_move_over";
inline constexpr char kJingTouMoveOver[] = "JINGTOU_MOVE_OVER";  // jingtou: the camera
inline constexpr char kJingTouMoveOver1[] = "JINGTOU_MOVE_OVER1";
inline constexpr char kUseItemEffectPlayOver[] = "use_item_effect_play_over";  // text "items,landed"
inline constexpr char kOpenAnimalProgress[] = "open_animal_progress";          // int: the animal's unique id
inline constexpr char kCloseAnimalProgress[] = "close_animal_progress";        // int: the animal's unique id
inline constexpr char kMascotOpenRewardBox[] = "mascotmodel_open_reward_box";
inline constexpr char kSynthetiseBuliding[] = "SynthetiseBuliding";  // std::vector<int>{building, item}
inline constexpr char kItemNumChange[] = "item_num_change";
inline constexpr char kItemNumSpecialChange[] = "item_num_special_change";

// The guide
inline constexpr char kNewbieGuideFullClose[] = "newbie_guide_full_close";
inline constexpr char kNewbieGuideUseAnimalHouse[] = "newbie_Guide_play_USER_ANIMAL_HOUSE";
inline constexpr char kNewbieGuideVisitor[] = "newbie_guide_visitor_event";
inline constexpr char kNewbieGuideFriendsMoveOver[] = "newbie_guide_friends_move_over";

// Storage, orders and the fire balloon
inline constexpr char kWarehouseUpgradeOver[] = "WAREHOUSE_UPGRADE_OVER";
inline constexpr char kBuyContainerToolsOver[] = "buy_containre_tools_over";  // text "a,b"
inline constexpr char kUpdateContainerUpLvPanel[] = "updata_container_up_lv_panel";
inline constexpr char kUpdateOneDingDan[] = "updateonedingdan";  // int: the order's index
inline constexpr char kCompleteBoxEnd[] = "COMPLETE_BOX_END";    // std::vector<int>{box, helper}
inline constexpr char kCompleteFireball[] = "COMPLETE_FIREBALL";
inline constexpr char kLiJiDaoGang[] = "LIJIDAOGANG";  // the balloon arrives at once
inline constexpr char kBalloonSelectBox[] = "balloon_select_box";

// Markets and adverts
inline constexpr char kMarketRefresh[] = "MARKET_REFRESH";
inline constexpr char kAddMarketCell[] = "ADD_MARKET_CELL";
inline constexpr char kClickMarket[] = "CLICK_MARKET";
inline constexpr char kClearCd[] = "CLEAR_CD";
inline constexpr char kBuyGoodSuccess[] = "BUY_GOOD_SUCCESS";  // int: the stall
inline constexpr char kIsShowTanHao[] = "IS_SHOW_TANHAO";      // tanhao: the exclamation mark over the stall
inline constexpr char kOpenFriendPanel[] = "OPEN_FRIENDPANEL";
inline constexpr char kShenMiInited[] = "SHENMI_INITED";       // shenmi: the mystic market
inline constexpr char kAdvertBuyTehui[] = "advert_buy_tehui";  // int; tehui: the special offer
inline constexpr char kAdvertRefresh[] = "advert_refresh";
inline constexpr char kAdvertTehuiOver[] = "advert_tehui_over";

// Friends, mail, events and rewards
inline constexpr char kFriendRefreshList[] = "FRIEND_REFRESH_LIST";  // int: the list's kind
inline constexpr char kNeedHelpReload[] = "NEED_HELP_RELOAD";
inline constexpr char kAddFriendOk[] = "ADD_FRIEND_OK";
inline constexpr char kPaiHang[] = "PAIHANG";  // a ranking arrived
inline constexpr char kRefreshMail[] = "REFRESH_MAIL";
inline constexpr char kPlayEmailFlash[] = "play_email_flash";
inline constexpr char kCloseEmailFlash[] = "close_emial_flash";
inline constexpr char kNoticeImageLoad[] = "NOTICE_IMAGE_LOAD";  // std::vector<std::string>: the addresses
inline constexpr char kNoticeArrowDisplay[] = "NOTICE_ARROW_DISPLAY";
inline constexpr char kCheckChengJiuOver[] = "CHECK_CHENGJIUOVER";  // chengjiu: achievement
inline constexpr char kChengJiuOver[] = "CHENGJIU_OVER";            // bool: one can be claimed
inline constexpr char kChengJiuReach[] = "chengjiu_reach";          // text: its name
inline constexpr char kResetChengJiuNum[] = "RESET_CHENGJIU_NUM";
inline constexpr char kSignGetItem[] = "sign_get_item";
inline constexpr char kGetActivityDataHttp[] = "get_activity_data_http";
inline constexpr char kGetActivityDataHttp3[] = "get_activity_data_http_3";
inline constexpr char kGetActivityDataHttp4[] = "get_activity_data_http_4";
inline constexpr char kNiuDanReturn[] = "NIUDAN_RETURN";  // std::vector<int>; niudan: the gacha
inline constexpr char kNiuDanPrize[] = "niudan_prize";
inline constexpr char kZhuanZhuanLe[] = "ZHUANZHUAN_LE";  // the wheel's result arrived
inline constexpr char kBuyTomOk[] = "buy_tom_ok";         // Tom: the hired helper
inline constexpr char kRefreshTomBuyPanel[] = "refresh_tom_buy_panel";
inline constexpr char kRunTomFindItemMc[] = "run_tom_find_item_mc";
inline constexpr char kRunTomGetItemMc[] = "run_tom_get_item_mc";

// Posted through the notification centre
inline constexpr char kOpenTanWei[] = "OPEN_TANWEI";  // tanwei: the market stall
inline constexpr char kOrdersOk[] = "isok";
inline constexpr char kChuanIsEnd[] = "chuanisend";  // chuan: the ship is back
inline constexpr char kSeekHelpSucc[] = "SEEK_HELP_SUCC";
inline constexpr char kFriendHelpSucc[] = "FRIEND_HELP_SUCC";
inline constexpr char kAdvertUpdate[] = "ADVERT_UPDATE";

}  // namespace events
