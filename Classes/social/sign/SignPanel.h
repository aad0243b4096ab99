#pragma once

#include "component/Panel.h"

struct SignGiftData;

/// The month's sign-in calendar and the rewards that its badges buy.
class SignPanel : public Panel {
public:
    static SignPanel* create() { return make<SignPanel>(); }
    bool init();

    static bool isLeepYear(int year);
    /// Brings the player's calendar to today: a new day can be signed, a new month starts empty, and past days
    /// without a sign-in are missed.
    static void advanceCalendar();

private:
    void addHeader();
    void addRewards();
    void showState();
    void showSignButton();
    static bool isRefresh();
    void refreshPanel();
    void signIn();
    void getItem(const SignGiftData& gift);
    Node* addShade();
    void lessHuizhang();
    static void lessHuizhangOver(Node* tip);
    void initTips(const SignGiftData& gift);
    void exchange(const SignGiftData& gift, Point from);

    Sprite* monthPicture_ = nullptr;
    Label* period_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Label* badges_ = nullptr;
    Node* buttonHolder_ = nullptr;
};
