/*
 * Declares the notice window, which combines a pager, two arrows and a tick box.
 */
#pragma once

#include "component/Panel.h"

class Button1;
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
    // Holds the pictures and scrolls with the pager, whose child it is.
    Node* content_ = nullptr;
    Button1* leftArrow_ = nullptr;
    Button1* rightArrow_ = nullptr;
    Sprite* tick_ = nullptr;
};
