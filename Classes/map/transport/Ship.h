#pragma once

#include "Prelude.h"

class MovieClip;

// The order ship: takes the goods of a delivered order away and comes back with the pay.
class Ship : public Node {
public:
    static Ship* createShip() { return make<Ship>(); }
    bool init();

    bool isDocked() const { return docked_; }
    bool hasMoney() const { return moneyEffect_ != nullptr; }
    bool detectionTouchElements(const Touch& touch) const;

    void intoMainScene();
    void mainSceneWait();
    void loadingItem();
    void outMainScene();

    // The gem kind is 1 to 4, or 0 for none.
    void setShipReward(int experience, int coins, int gemKind);
    void createMoneyEffect();
    void getDingDanMoney();
    void shipUesrNewbieGuidePoint();

    bool waitForCamera = false;  // the next voyage in starts when the camera has arrived

private:
    void sailIn();
    void arrive();
    void sailOut();
    void turnRound();
    void setUnderWay(bool underWay);
    void deleteMoneyEffect();
    std::vector<int> payOut() const;

    MovieClip* boat_ = nullptr;
    Ref<MovieClip> water_;
    Ref<MovieClip> cargo_;
    Ref<Node> moneyEffect_;
    int experience_ = 0;
    int coins_ = 0;
    int gemKind_ = 0;
    Point startPoint_;
    float sailSeconds_ = 0;
    bool docked_ = false;
};
