#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces and numbers of a text field, as the tables, the settings and the server's messages write them. The
// game and the server share these, so they know nothing of the engine.

// The pieces between separators, empty ones included.
std::vector<std::string> splitText(std::string_view text, char separator);
// The leading decimal integer of a text, or 0.
int leadingInt(std::string_view text);
// The integers of a list, without its empty pieces.
std::vector<int> splitInts(std::string_view text, char separator = ',');
