#pragma once

#include "component/Panel.h"

class Button1;
class CountdownLabel;
class DingDanData;
class DingDanDisplayObject;

// The order board: the cards on the left, the chosen order or its wait on the right.
class DingDanPanel : public Panel {
public:
    static DingDanPanel* create() { return make<DingDanPanel>(); }
    bool init();

    static bool checkIsOver(const DingDanData& order);  // the stock covers it
    void refreshList();
    void setClickIndex(int index);
    void clickOneFun(DingDanDisplayObject* card);
    void setRight(const DingDanData& order);
    void resetBtnStat();
    int getNowZuanNum() const;  // the diamonds that end the wait

    void enterFun();  // submit
    void goFun(bool confirmed);
    void cancelFun();
    void jiasuFun();  // speed up

private:
    void addReadyGroup();
    void addWaitingGroup();
    void selectFirstReady();
    DingDanData* shownOrder() const;
    void setFlash(bool flashing);
    void updateTimeLa();
    void updateoneFun(const Event& event);
    void offerMissingGoods(const DingDanData& order);
    void deliver(const DingDanData& order, bool confirmed);

    std::vector<DingDanDisplayObject*> cards_;
    Weak<DingDanDisplayObject> selected_;
    std::optional<int> shownId_;
    Node* cardGrid_ = nullptr;
    Node* itemGrid_ = nullptr;
    Node* readyGroup_ = nullptr;
    Node* waitingGroup_ = nullptr;
    Label* nameLabel_ = nullptr;
    CountdownLabel* waitLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* hint_ = nullptr;
    Button1* submitButton_ = nullptr;
};
