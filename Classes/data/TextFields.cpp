/*
 * Cuts text into pieces and numbers without ever reporting an error: splitInts hands each
 * non-empty piece of splitText to leadingInt, which falls back to 0.
 */
#include "data/TextFields.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest is added even when empty, so the result has at least one piece.
    pieces.emplace_back(text);
    return pieces;
}

int leadingInt(std::string_view text) {
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // A number too large for int becomes the nearest limit.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::vector<int> splitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : splitText(text, separator)) {
        // For example, "4,,x,7" gives 4, 0 and 7.
        if (!piece.empty()) numbers.push_back(leadingInt(piece));
    }
    return numbers;
}
