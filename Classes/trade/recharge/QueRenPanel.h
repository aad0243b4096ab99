#pragma once

#include "component/Panel.h"

// Asks for a confirmation (queren) on top of the other panels. The callback gets 1 for OK and 0 for return.
class QueRenPanel : public Panel {
public:
    static QueRenPanel* create() { return make<QueRenPanel>(); }
    bool init();
    void setAll(const std::string& text, std::function<void(int)> callback);

private:
    void addAnswer(std::string_view pictureName, Point at, std::string_view captionKey, int choice);
    void answer(int choice);

    Label* message_ = nullptr;
    std::function<void(int)> callback_;
};
