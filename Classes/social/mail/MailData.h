#pragma once

#include <string>
#include <utility>
#include <vector>

struct MailData {
    std::string title;
    std::string text;
    std::string sender;
    int id = 0;  // also the time of sending
    bool read = false;
    std::vector<std::pair<int, int>> attachments;  // item id and count
};
