/*
 * Declares the sign-in panel, which keeps the date it last took and the nodes it must redraw;
 * days, badges and gifts themselves live in PlayerDataManager.
 */
#pragma once

#include "component/Panel.h"

struct SignGiftData;

/// The month's sign-in calendar and the rewards that its badges buy.
class SignPanel : public Panel {
public:
    static SignPanel* create() { return make<SignPanel>(); }
    bool init();

    static bool isLeepYear(int year);

private:
    // Sets today_, month_ and monthDays_ together; the counting and drawing methods depend on
    // them.
    void takeDate();
    void countDays();
    void startMonth();
    void addRewards();
    void showMonth();
    void showBadges();
    void showSignButton();
    void showSigned();
    // True when the clock no longer matches today_ and month_.
    bool isRefresh() const;
    void refreshPanel();
    void signIn();
    void getItem(const SignGiftData& gift);
    Node* addShade();
    void lessHuizhang();
    static void lessHuizhangOver(Node* tip);
    void initTips(const SignGiftData& gift);
    static void addPopupButton(Node* popup, std::string_view picture, Point at, std::string_view key, Color outline,
                               std::function<void()> onTap);
    void exchange(const SignGiftData& gift, Point from);

    int signedDays_ = 0;
    int missedDays_ = 0;
    int monthDays_ = 31;
    int today_ = 1;
    int month_ = 1;
    // Whether the stored day matched when the panel was built; refreshPanel leaves it as it was.
    bool sameDay_ = false;
    bool sameMonth_ = false;
    // True while the holder shows the signed picture.
    bool signedLook_ = false;
    Sprite* monthPicture_ = nullptr;
    Label* period_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Label* badges_ = nullptr;
    Node* buttonHolder_ = nullptr;
};
