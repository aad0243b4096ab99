#pragma once

#include "Prelude.h"

class CountdownLabel;

// The check box that says whether goods are to be advertised. It starts ticked.
class TickBox : public Sprite {
public:
    // The tick is placed from the box's lower left corner, or from its middle.
    enum class From { Corner, Middle };
    static TickBox* create(std::string_view tickName, Point tickAt, From from = From::Corner) {
        return make<TickBox>(tickName, tickAt, from);
    }
    bool init(std::string_view tickName, Point tickAt, From from);

    bool isTicked() const { return tick_->isVisible(); }

    bool enabled = true;
    std::function<void()> onToggle;

private:
    void toggle();

    Sprite* tick_ = nullptr;
};

// What both sale panels do about adverts.
namespace adverts {

void place(int counterNumber);
// The time left until the next free advert; empty, and forgotten, once it has run out.
std::string coolDownLeft();
// Counts the cool-down on the label, after `before`; when it runs out it is forgotten and `ended` runs.
void countCoolDown(CountdownLabel* label, std::string before, std::function<void()> ended);
// Pays for the end of the cool-down. False, with the recharge shop, when the diamonds are short.
bool buyOffCoolDown(std::string_view analyticsItem);

}  // namespace adverts
