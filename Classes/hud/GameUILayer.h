#pragma once

#include <map>
#include <string>
#include <vector>

#include "Prelude.h"
#include "chat/ChatTypes.h"

class AddFriend;
class Buffer;
class ChatPanel;
class GuideArrow;
class IncreaseItemProgress;
class MainInfo;
class ShopPanel;
class TouchNode;

// The HUD of the farm and the garden: buttons, bars, tips, fly-ins, masks and the guide's arrows.
// Its code is spread over GameUILayer*.cpp by subject.
class GameUILayer : public Node, public gotyeapi::GotyeDelegate {
public:
    static constexpr int kAllMasks = -1;

    static GameUILayer* create() { return make<GameUILayer>(); }
    // The HUD of the scene on screen, or null when there is none.
    static GameUILayer* current();
    // Floats the text of a key over the middle of the screen, when there is a HUD.
    static void showTip(const std::string& textKey);
    ~GameUILayer() override;
    bool init();
    void onEnter() override;
    void cleanGameUILayer();

    // Tips, fly-ins and masks. The point (0, 0) of a tip stands for the middle of the screen.
    void playLabelTips(const std::string& text, Point at = {});
    void getItemEffect(int itemId, int count, Point from, bool book, float delay = 0, bool force = false);
    void increaseItem(int itemId, int count, Point from, float delay = 0);
    void increaseResoureceUILayer(int itemId, int amount, Point at, float delay = 0,
                                  const std::string& notification = "");
    void getFriendshipValueEffect(Point from, int amount);
    void saveBuildingEffect(int modelId, int onlyId);
    void openBlack(Node* parent = nullptr);
    void closeBlack(int count);
    // A dark sprite that covers the screen when it is centred on it.
    static Sprite* createScreenMask();

    // Buttons and marks.
    // The part of a screen of this size between the columns of buttons down the HUD's left and right sides: what is
    // shown on the map for a tap, such as an object's menu, stands there so as not to lie over them.
    static Rect roomBetweenSideButtons(Size screen);
    void setDisplay(bool shown);
    void sceneChange();
    void isHaveGoHome(bool visiting);
    void initFriendButton();
    void resetFriendBtnVisible() { initFriendButton(); }
    void initSignBtn();
    void initLimitBtn();
    void initNewerTaskBtn(bool done);
    void initNewerTaskRight();
    void resetShopNew();
    void resetHuoDongTanHao();  // the mark over the event building
    void setHDoverPanel(int eventId, int value);
    void onKeyReleased(int keyCode);

    // The shop side bar.
    void shopOpen();
    void shopOpenAt(int tab, int modelId, bool onlyFlash = false);
    void shopStateHandler(bool open);
    void closeShopPanel();
    void shopBuyItemClose() { shopStateHandler(false); }
    bool getShopIsOpen() const { return shopIsOpen; }
    void createAnimal(int modelId);

    // The guide's arrows and overlay.
    void newbieGuideUIArrowVisible(Point at);
    void newbieGuideUIArrowInvisible();
    /// The guide's arrow over the HUD, when it has been made.
    GuideArrow* existingUIArrow() const { return uiArrow_; }
    void newbieGuideHeadArrowVisible(Point at);
    void viewNewbieGuideArrowIsGoHome(Point at, Node* highlighted);
    void removeNewbieGuideArrowIsGoHome();
    // The value goes with the request and changes nothing in the overlay.
    void viewNewbieGuideFull(int figure, int value, const std::string& text);
    // Moments that the guide reports and the HUD has nothing to show for.
    void newbieGuidePromptDetection() {}
    void newbieGuideBtnTwinkle(bool) {}
    // Starts a button's blinking afresh; and ends it, giving the button back its plain look.
    static void twinkle(Node* button);
    static void stopTwinkle(Node* button);

    // Chat.
    void openChatPanel();
    void releaseChatPanel();
    Point chatButtonHome() const;  // where the toggle rests while the panel is closed
    void onLogin(int status, const gotyeapi::GotyeUser& user) override;
    void onGetRoomList(int status, int page, const std::vector<gotyeapi::GotyeRoom>& pageRooms,
                       const std::vector<gotyeapi::GotyeRoom>& allRooms) override;
    void onEnterRoom(int status, const gotyeapi::GotyeRoom& room) override;
    void onReceiveMessage(const gotyeapi::GotyeMessage& message, bool downloadMedia) override;

    // Debug overlays, shown only with the switch "Game_debug".
    void setExpla(Buffer& body);
    void setItemLa(Buffer& body);

    MainInfo* mainInfo = nullptr;
    AddFriend* headBar = nullptr;
    ControlButton* shopButton = nullptr;
    ControlButton* friendButton = nullptr;
    ControlButton* goHomeButton = nullptr;
    ControlButton* signButton = nullptr;
    ControlButton* newerTaskButton = nullptr;
    Node* limitButton = nullptr;
    IncreaseItemProgress* barnBar = nullptr;
    IncreaseItemProgress* warehouseBar = nullptr;
    IncreaseItemProgress* flowerBar = nullptr;

    Weak<ShopPanel> shopPanel;
    bool shopIsOpen = false;

    ControlButton* chatButton = nullptr;  // none in the garden
    Sprite* chatIcon = nullptr;
    Ref<ChatPanel> chatPanel;
    bool isChatOpen = false;

    bool guideOverlayPending = false;
    int upgradingStore = 0;  // 1 barn, 2 warehouse, 3 flower store: whose upgrade is celebrated next

private:
    void initCenter();
    void addChatToggle();
    void addShopCatcher();
    void addStoreBars();
    void addShopBadge();
    void listenToGameEvents();

    void refreshTaskButton();
    void goHome();
    void lvUpdate();
    void tanHao();  // the mark over the market stall
    void chengJiuComplete(const std::string& achievement);
    void openhd(int eventId, int value);
    void celebrateStoreUpgrade();

    void gainDecoration(int modelId, int count, Point from);
    void itemHarvestEffectPlauerOver(IncreaseItemProgress* bar, int count);

    void shopClick();
    void slideShopIn();
    void slideShopOut();
    void forgetNewItemsShown();

    GuideArrow* uiArrow();
    void stopChatBlink();
    void showDebugLine(int line, const std::string& text);

    Node* shopHolder_ = nullptr;
    ControlButton* settingsButton_ = nullptr;
    Sprite* taskArrow_ = nullptr;
    Sprite* shopBadge_ = nullptr;
    Label* shopBadgeLabel_ = nullptr;
    TouchNode* shopCatcher_ = nullptr;
    Weak<GuideArrow> uiArrow_;
    Weak<GuideArrow> goHomeArrow_;
    std::vector<Weak<Node>> masks_;
    std::vector<std::string> floatingTips_;
    Label* debugLines_[3] = {};
    // The server's totals are remembered for the whole process, across logins.
    static inline int serverBarnTotal_ = 0;
    static inline int serverWarehouseTotal_ = 0;
    bool displayed_ = true;
    static constexpr int kSlideTag = 7001;
    std::map<const Node*, Point> slideEnds_;  // where each part of the HUD that slides comes to rest
    bool debug_ = false;
};
