#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

/// A number or a text. Colours ("#rrggbb"), gradients and points ("x,y") are texts.
struct Value {
    Value(double number = 0) : number(number) {}
    Value(std::string text) : text(std::move(text)), isText(true) {}
    /// A number when the whole word is one.
    static Value fromWord(std::string_view word);

    std::string toString() const;
    bool isTrue() const { return isText ? !text.empty() && text != "none" : number != 0; }

    double number = 0;
    std::string text;
    bool isText = false;
};

/// Variables; a name that is not here is looked for in the outer scope.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}
    void set(const std::string& name, Value value) { values_[name] = std::move(value); }
    const Value* find(std::string_view name) const;

private:
    const Scope* outer_;
    std::map<std::string, Value, std::less<>> values_;
};

/// Nothing when the text is no expression, or uses an unknown name.
std::optional<Value> evaluate(std::string_view text, const Scope& scope);
/// Replaces every {expression} by its value.
std::string interpolate(std::string_view text, const Scope& scope, std::string_view where);
/// A command's argument: quoted text, an expression, a plain word, or several of those joined by commas.
Value evaluateArgument(std::string_view word, const Scope& scope, std::string_view where);
/// Splits at the separators that stand outside quotes and brackets.
std::vector<std::string_view> splitOutside(std::string_view text, char separator);

}  // namespace assets
