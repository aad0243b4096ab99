#include "engine/core/Format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kFlagsAndWidths = "-+ #.0123456789";
constexpr std::string_view kLengthModifiers = "hlzj";

bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

/// Widths and precisions have two digits at the most, so that no pattern asks for a huge text.
bool isSound(std::string_view options) {
    const size_t widthAt = std::min(options.find_first_not_of("-+ #0"), options.size());
    const std::string_view sizes = options.substr(widthAt);
    const size_t point = sizes.find('.');
    const auto isShortNumber = [](std::string_view digits) {
        return digits.size() <= 2 && std::ranges::all_of(digits, [](char c) { return std::isdigit(c) != 0; });
    };
    return isShortNumber(sizes.substr(0, point)) && (point == sizes.npos || isShortNumber(sizes.substr(point + 1)));
}

std::optional<std::string> convert(std::string_view options, char conversion, const FormatArgument& argument) {
    if (!isSound(options)) return std::nullopt;
    const std::string directive = '%' + std::string(options) + conversion;
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
        if (conversion != 's' || options.find_first_of("+ #") != options.npos) return std::nullopt;
        return fmt::sprintf(directive, std::string(*text));
    }
    const auto* integer = std::get_if<int64_t>(&argument);
    if (isOneOf(conversion, "feg")) {
        return fmt::sprintf(directive, integer ? static_cast<double>(*integer) : std::get<double>(argument));
    }
    if (!integer || !isOneOf(conversion, "diuxX")) return std::nullopt;
    return fmt::sprintf('%' + std::string(options) + "ll" + conversion, *integer);
}

}  // namespace

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const FormatArgument* next = arguments.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            result += pattern[i];
        } else if (pattern.substr(i, 2) == "%%") {
            result += pattern[++i];
        } else {
            const size_t optionsEnd = pattern.find_first_not_of(kFlagsAndWidths, i + 1);
            const size_t conversionAt = pattern.find_first_not_of(kLengthModifiers, optionsEnd);
            if (conversionAt == pattern.npos || next == arguments.end()) return std::string(pattern);
            const auto piece = convert(pattern.substr(i + 1, optionsEnd - i - 1), pattern[conversionAt], *next++);
            if (!piece) return std::string(pattern);
            result += *piece;
            i = conversionAt;
        }
    }
    return result;
}

}  // namespace engine
