#pragma once

#include <vector>

#include "component/Panel.h"

/// Asks whether an action may use up the last of some goods.
class LastItemPanel : public Panel {
public:
    static LastItemPanel* create() { return make<LastItemPanel>(); }
    bool init();

    /// Shows the goods of a flat list: item id, count, item id, count...
    void setItemId(const std::vector<int>& pairs);
    /// Without a result callback, OK raises this event with the data.
    void setEventName(std::string_view name, std::vector<int> data);

    std::function<void(bool)> resultCallback;

private:
    void answer(bool confirmed);

    Node* goods_ = nullptr;
    std::string eventName_;
    std::vector<int> eventData_;
};
