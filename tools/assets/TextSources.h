#pragma once

#include "Support.h"

namespace assets {

struct Text {
    std::string key, words, where;
};

std::vector<Text> readTexts(const Path& file);
/// The rows of a .table file, each as a JSON object.
std::vector<std::string> readTable(const Path& file);

}  // namespace assets
