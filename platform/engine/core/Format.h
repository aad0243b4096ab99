#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

using FormatArgument = std::variant<int64_t, double, std::string_view>;

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <class T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else {
        return std::string_view(value);
    }
}

/// printf with checked arguments, safe for patterns that come from a text table. `%s` takes any string type.
/// A pattern that does not fit its arguments is returned as it is; spare arguments are ignored.
template <class... Args>
std::string format(std::string_view pattern, const Args&... arguments) {
    return formatList(pattern, {toFormatArgument(arguments)...});
}

}  // namespace engine
