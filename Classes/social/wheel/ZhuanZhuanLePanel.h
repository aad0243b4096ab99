#pragma once

#include <vector>

#include "component/Panel.h"
#include "data/records/PlayerRecords.h"

class Button1;
class ZhuanCell;

/// ZhuanZhuanLe: the spin wheel. A light runs round twelve prizes and slows down onto the server's choice.
class ZhuanZhuanLePanel : public Panel {
public:
    static ZhuanZhuanLePanel* create() { return make<ZhuanZhuanLePanel>(); }
    bool init();
    void closePanel() override;
    void update(float seconds) override;

private:
    void addBoard();
    void addButtons();
    void addRing();
    void addFeatured();
    void resetBtnStat(bool maySpin);

    void onclick();
    void zailaiFun();
    void serverBackFun();
    int getNextIndex() const;
    void setCurrent(int index);
    void displayItem();
    void stop2();
    void over();

    std::vector<ZhuanData> prizes_;  // in the server's order
    std::vector<ZhuanCell*> cells_;  // in ring order
    Button1* spinButton_ = nullptr;
    Button1* payButton_ = nullptr;
    Node* counter_ = nullptr;  // unseen: its x counts the cells passed
    ZhuanData won_;
    int current_ = 0;
    int target_ = 0;
    int spinStart_ = 0;
    bool replyArrived_ = false;
    bool ranLongEnough_ = false;
};
