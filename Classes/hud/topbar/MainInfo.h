#pragma once

#include "Prelude.h"

class Button1;
class RightOne;

// The strip along the top of the HUD: head, level, experience and decoration value, and the money counters.
class MainInfo : public Node {
public:
    static MainInfo* create() { return make<MainInfo>(); }
    bool init();

    void setIsMyHome(bool isMyHome);
    void lvup();
    void setJuan(bool shown);  // the coupon box
    void updaefun();
    void upDateExpProgress();
    void decorationChange();
    void resetHeadpPortrait();

    // The icon that a gained resource (a money item or experience) flies to.
    Node* iconOf(int itemId) const;

    Button1* headButton = nullptr;

private:
    void addHead();
    void addExperience();
    void addDecorationValue();
    void addMoneyBoxes();
    void setHeadPortrait1();

    Node* homeGroup_ = nullptr;
    Weak<Sprite> headPicture_;
    Label* levelLabel_ = nullptr;
    Sprite* expIcon_ = nullptr;
    ProgressTimer* expBar_ = nullptr;
    Label* expLabel_ = nullptr;
    Label* decorationLabel_ = nullptr;
    RightOne* coinBox_ = nullptr;
    RightOne* diamondBox_ = nullptr;
    RightOne* couponBox_ = nullptr;
    bool isMyHome_ = true;
};
