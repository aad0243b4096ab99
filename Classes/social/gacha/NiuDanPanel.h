/*
 * Declares a panel whose raw pointers refer to nodes that init builds, so the other methods rely
 * on init having run. The flags carry state between callbacks that come at different times:
 * timers, taps, the clip and the server.
 */
#pragma once

#include <optional>

#include "component/Panel.h"
#include "data/records/TableRecords.h"

class Button1;
class Button1Group;
class JinDuTiao;
class MovieClip;

/// NiuDan: the capsule machine. Love points buy a draw, and every draw fills the bar towards a level prize.
class NiuDanPanel : public Panel {
public:
    static NiuDanPanel* create() { return make<NiuDanPanel>(); }
    bool init();
    void closePanel() override;

private:
    struct Prize {
        int itemId = 0;
        int count = 0;
    };

    void addMachine();
    void addTierBox();
    void addLevelBox();
    void addLevelPrize();
    int tierCost() const;

    void clickFun(Button1* tier);
    void chooseTier(Button1* tier);
    void resetItemSp();
    void addItemOne(const NiuDanData& prize, Point at);
    void resetXinNum();
    void setJinDuTiao();

    void clickMain();
    void offerDiamonds(int missingPoints);
    void sendDraw(bool paidWithDiamonds);
    void playMc();
    void serverBack(const Event& event);
    void mcOver();
    void displayItem();

    void updateTime();
    void updateAnniu();
    void updateAnniu1();

    Button1Group* tiers_ = nullptr;
    Button1* drawButton_ = nullptr;
    MovieClip* machine_ = nullptr;
    Sprite* choiceMarker_ = nullptr;
    Label* loveLabel_ = nullptr;
    Node* prizeRow_ = nullptr;
    JinDuTiao* bar_ = nullptr;
    Label* levelLabel_ = nullptr;
    Label* progressLabel_ = nullptr;
    Label* prizeLabel_ = nullptr;
    Node* preview_ = nullptr;
    Sprite* star_ = nullptr;
    // The server's answer, kept until the clip has ended; empty before it comes and once it is
    // shown.
    std::optional<Prize> prize_;
    // Set by the first setJinDuTiao and never cleared; no draw starts before it.
    bool barKnown_ = false;
    // Whether a draw at the chosen tier would fill the current level; updateTime shows the star by
    // it.
    bool reachesNextLevel_ = false;
    bool clipEnded_ = false;
    bool previewFaded_ = false;
    Sprite* flash_ = nullptr;  // over the draw button
    int flashTicks_ = 0;
    int flashRuns_ = 0;
};
