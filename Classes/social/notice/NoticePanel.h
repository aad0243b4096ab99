#pragma once

#include "component/Panel.h"

class Scroll1;

/// The server's notice pictures, a page each.
class NoticePanel : public Panel {
public:
    static NoticePanel* create() { return make<NoticePanel>(); }
    bool init();

private:
    void initUrls(const std::vector<std::string>& addresses);
    void initArrow();
    void changeLeft();
    void changeRight();
    void display();

    Scroll1* pager_ = nullptr;
    Node* leftArrow_ = nullptr;
    Node* rightArrow_ = nullptr;
    Sprite* tick_ = nullptr;
};
