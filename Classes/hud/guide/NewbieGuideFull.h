#pragma once

#include <string>

#include "Prelude.h"

// The full-screen overlay in which a figure says one line of the guide. A tap anywhere lets the guide go on.
class NewbieGuideFull : public Node {
public:
    // The figure is a stage::Speaker.
    static NewbieGuideFull* createFull(int figure, int /*value*/, const std::string& text) {
        return make<NewbieGuideFull>(figure, text);
    }
    bool init(int figure, const std::string& text);

private:
    void close();
};
