#pragma once

#include <string>

namespace server {

/// Who paid, and the arguments of the game's "gameRecharge" call.
struct Payment {
    std::string account;  // the sign-in name
    int price = 0;
    std::string product;
    std::string extra;
};

}  // namespace server
