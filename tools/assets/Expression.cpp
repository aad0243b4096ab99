/*
 * Works out the small expression language used in drawing commands, where numbers, colours,
 * gradients and points come in as text and leave as a Value. evaluateArgument cuts a word at its
 * outer commas and hands the pieces to evaluateSingle, which fills in the braces through
 * interpolate and tries evaluate on the rest. evaluate settles plain numbers itself and gives
 * other text to a Parser, which computes while it reads and builds no tree. Variables come from a
 * chain of Scopes, functions from a fixed table. Text that is no expression yields nullopt:
 * evaluateSingle then keeps the word as it stands, while interpolate reports an error.
 */
#include "Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "Support.h"

namespace assets {
namespace {

using Arguments = std::vector<Value>;
using Rgba = std::array<double, 4>;
// Radians in a full circle. The function "wave" counts in turns, so wave(0.25) is 1, while "sin"
// and "cos" take degrees and divide by 360 first.
constexpr double kTurn = 2 * std::numbers::pi;

// The cast matters because std::isalnum is undefined for negative values, which the bytes of UTF-8
// text can be where char is signed.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Rgba parseColour(std::string_view text) {
    Rgba colour{0, 0, 0, 255};
    // Up to five characters means one digit per channel (#rgb or #rgba), more means two.
    const size_t digits = text.size() <= 5 ? 1 : 2;
    // Stops at the last channel that is fully present, so a missing alpha stays at 255.
    for (size_t i = 0; i < 4 && 1 + (i + 1) * digits <= text.size(); ++i) {
        int channel = 0;
        std::from_chars(&text[1 + i * digits], &text[1 + i * digits] + digits, channel, 16);
        // Doubles a single digit, as CSS does: f is 15, and 15 * 17 = 255.
        colour[i] = digits == 1 ? channel * 17 : channel;
    }
    return colour;
}

std::string formatColour(const Rgba& colour) {
    std::string text = "#";
    // Alpha is written only when the colour is not opaque, which keeps opaque colours in the short
    // #rrggbb form.
    for (size_t i = 0; i < (colour[3] < 255 ? 4u : 3u); ++i) {
        text += fmt::format("{:02x}", std::clamp(std::lround(colour[i]), 0L, 255L));
    }
    return text;
}

// Lightens (+), darkens (-) or thins (%) every colour of a paint.
std::string adjustPaint(std::string_view paint, char operation, double percent) {
    // The sign carries the direction from here on: "- 20" becomes -0.2.
    const double amount = (operation == '-' ? -percent : percent) / 100;
    std::string result;
    for (size_t at = 0; at < paint.size();) {
        if (paint[at] != '#') {
            result += paint[at++];
            continue;
        }
        // A colour runs up to the next joining character of a gradient or list; those characters
        // are copied unchanged by the branch above.
        const size_t end = std::min(paint.find_first_of(">|@,", at), paint.size());
        Rgba colour = parseColour(paint.substr(at, end - at));
        if (operation == '%') {
            colour[3] *= amount;
        } else {
            // Lightening covers a share of the way to 255, darkening a share of the way to 0. With
            // 20 percent, a channel of 100 becomes 100 + 0.2 * 155 = 131 or 100 - 0.2 * 100 = 80.
            for (size_t i = 0; i < 3; ++i) colour[i] += amount * (amount > 0 ? 255 - colour[i] : colour[i]);
        }
        result += formatColour(colour);
        at = end;
    }
    return result;
}

// The first argument decides whether numbers or colours are blended. Colours are blended channel
// by channel, alpha included.
Value mix(const Arguments& a) {
    if (!a[0].isText) return std::lerp(a[0].number, a[1].number, a[2].number);
    Rgba colour = parseColour(a[0].text);
    const Rgba other = parseColour(a[1].text);
    for (size_t i = 0; i < 4; ++i) colour[i] = std::lerp(colour[i], other[i], a[2].number);
    return formatColour(colour);
}

// Animates between key frames given as time, value, time, value after the current time. Times must
// ascend. Before the first key its value holds, after the last key the last one does.
Value keys(const Arguments& a) {
    const double time = a[0].number;
    if (time <= a[1].number) return a[2];
    size_t i = 3;
    for (; i + 1 < a.size(); i += 2) {
        // Skipping keys at or before the current time leaves a[i - 2] <= time < a[i], so the
        // division below cannot be by zero. Two keys with the same time make a jump.
        if (time >= a[i].number) continue;
        const double share = (time - a[i - 2].number) / (a[i].number - a[i - 2].number);
        // Eases in and out instead of moving evenly. For keys(1, 0, 10, 4, 20) the share is 0.25,
        // eased to 0.0625 * 2.5 = 0.15625, which gives 11.5625.
        return mix({a[i - 1], a[i + 1], share * share * (3 - 2 * share)});
    }
    return a[i - 1];
}

// Gives the same number for the same seeds, so that a drawing comes out alike on each run. The
// state passes from seed to seed, which makes their order count.
Value repeatableRandom(const Arguments& seeds) {
    uint64_t state = 0;
    for (const Value& seed : seeds) {
        // Seeds are told apart to a thousandth; finer differences are rounded away.
        state += static_cast<uint64_t>(std::llround(seed.number * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Keeps the top 24 bits and divides by 2 to the 24th, so the result is at least 0 and below 1.
    return static_cast<double>(state >> 40) / (1 << 24);
}

// The screen point of a place on the farm: tiles towards the lower right, tiles towards the lower left, pixels up.
Value isometric(const Arguments& a) {
    // The height is optional. iso(3, 1, 10) gives (3 - 1) * 60 = 120 and (3 + 1) * 30 - 10 = 110,
    // so "120,110".
    const double height = a.size() > 2 ? a[2].number : 0;
    return Value((a[0].number - a[1].number) * 60).toString() + "," +
           Value((a[0].number + a[1].number) * 30 - height).toString();
}

// Parser::call checks the least number of arguments before calling, so a function may index that
// many without looking. Extra ones are passed on too, which pick, keys, rand and iso make use of.
struct Function {
    size_t leastArguments;
    Value (*call)(const Arguments&);
};

// "pick" drops the sign and fraction of its first argument and wraps it round the choices: pick(4,
// a, b, c) takes 4 % 3 = 1, which is b.
const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](const Arguments& a) -> Value { return std::sin(a[0].number * kTurn / 360); }}},
    {"cos", {1, [](const Arguments& a) -> Value { return std::cos(a[0].number * kTurn / 360); }}},
    {"wave", {1, [](const Arguments& a) -> Value { return std::sin(a[0].number * kTurn); }}},
    {"abs", {1, [](const Arguments& a) -> Value { return std::abs(a[0].number); }}},
    {"floor", {1, [](const Arguments& a) -> Value { return std::floor(a[0].number); }}},
    {"round", {1, [](const Arguments& a) -> Value { return std::round(a[0].number); }}},
    {"sqrt", {1, [](const Arguments& a) -> Value { return std::sqrt(a[0].number); }}},
    {"pow", {2, [](const Arguments& a) -> Value { return std::pow(a[0].number, a[1].number); }}},
    {"min", {2, [](const Arguments& a) -> Value { return std::min(a[0].number, a[1].number); }}},
    {"max", {2, [](const Arguments& a) -> Value { return std::max(a[0].number, a[1].number); }}},
    {"clamp",
     {3, [](const Arguments& a) -> Value { return std::min(std::max(a[0].number, a[1].number), a[2].number); }}},
    {"pick",
     {2, [](const Arguments& a) { return a[1 + static_cast<size_t>(std::abs(a[0].number)) % (a.size() - 1)]; }}},
    {"mix", {3, mix}},
    {"keys", {3, keys}},
    {"rand", {1, repeatableRandom}},
    {"iso", {2, isometric}},
};

// From the loosest to the tightest.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">", "|", "@"}, {"+", "-"}, {"*", "/", "%"}};

// A recursive descent parser: choice, binary and operand call one another from the loosest binding
// to the tightest, and consume rest_ from the front. It keeps a view and a reference, so the text
// and the scope must outlive it.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    // Text left over after a complete expression also counts as failure: "3 px" reads 3 and is
    // then refused.
    std::optional<Value> parse() {
        Value value = choice();
        if (failed_ || !trim(rest_).empty()) return std::nullopt;
        return value;
    }

private:
    // Drops leading spaces even when the symbol does not follow, which lets operand look straight
    // at rest_[0] after its failed attempts. A single "|" must not bite off half of "||", which
    // belongs to a looser level.
    bool take(std::string_view symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol) || (symbol == "|" && rest_.starts_with("||"))) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    // Emptying the rest makes the loops in binary and call end at once, so the parser unwinds
    // without exceptions. The returned 0 is discarded, since parse looks at failed_.
    Value refuse() {
        failed_ = true;
        rest_ = {};
        return {};
    }

    // Both branches are worked out before one is chosen, so an unknown name in the branch not
    // taken still refuses the whole expression. Recursion in the last branch allows chains such as
    // a ? b : c ? d : e.
    Value choice() {
        Value condition = binary(0);
        if (!take("?")) return condition;
        Value yes = choice();
        if (!take(":")) return refuse();
        Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    // Reads one level of kOperators, with tighter levels as its operands. The loop groups from the
    // left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
    Value binary(size_t level) {
        if (level == kOperators.size()) return operand();
        Value left = binary(level + 1);
        const auto& symbols = kOperators[level];
        while (!rest_.empty()) {
            // The first match wins, so a longer symbol has to stand before its own prefix in
            // kOperators, as "<=" does before "<".
            const auto symbol = std::find_if(symbols.begin(), symbols.end(), [this](auto s) { return take(s); });
            if (symbol == symbols.end()) break;
            left = apply(*symbol, left, binary(level + 1));
        }
        return left;
    }

    Value apply(std::string_view symbol, const Value& left, const Value& right) {
        if (symbol == "||") return left.isTrue() || right.isTrue();
        if (symbol == "&&") return left.isTrue() && right.isTrue();
        // Compares the printed forms, so numbers are equal when they agree to a thousandth, and
        // the number 5 equals the text "5".
        if (symbol == "==" || symbol == "!=") return (left.toString() == right.toString()) == (symbol == "==");
        if (left.isText || right.isText) return applyToPaint(symbol[0], left, right);
        const double a = left.number, b = right.number;
        switch (symbol[0]) {
            case '+': return a + b;
            case '-': return a - b;
            case '*': return a * b;
            case '/': return a / b;
            // The remainder takes the sign of the divisor, which suits wrapping round: -1 % 4 is
            // -1 - 4 * floor(-0.25) = 3.
            case '%': return a - b * std::floor(a / b);
            case '<': return symbol.size() == 1 ? a < b : a <= b;
            case '>': return symbol.size() == 1 ? a > b : a >= b;
            default: return refuse();
        }
    }

    // Joins two texts into a gradient, or adjusts the colours of a paint by a percentage. As + and
    // - bind tighter than >, "#f80 > #840 - 20" darkens just the second colour; brackets make it
    // apply to both.
    Value applyToPaint(char symbol, const Value& left, const Value& right) {
        if (!left.isText) return refuse();
        if (right.isText && (symbol == '>' || symbol == '|' || symbol == '@')) return left.text + symbol + right.text;
        if (!right.isText && (symbol == '+' || symbol == '-' || symbol == '%')) {
            return adjustPaint(left.text, symbol, right.number);
        }
        return refuse();
    }

    Value operand() {
        // Negation is a subtraction from 0, so a minus before a text ends in applyToPaint, which
        // refuses it.
        if (take("-")) return apply("-", 0.0, operand());
        if (take("!")) return !operand().isTrue();
        if (take("(")) {
            Value inner = choice();
            return take(")") ? inner : refuse();
        }
        if (take("#")) return "#" + std::string(name());
        if (take("\"")) return quoted('"');
        if (take("'")) return quoted('\'');
        if (rest_.empty()) return refuse();
        // Must come before name(), which accepts digits as well.
        if (rest_[0] == '.' || std::isdigit(static_cast<unsigned char>(rest_[0]))) return number();
        const std::string_view word = name();
        // Looking for the bracket first lets a variable share its name with a function.
        if (take("(")) return call(word);
        if (const Value* variable = scope_.find(word)) return *variable;
        return word == "none" ? Value(std::string(word)) : refuse();
    }

    std::string_view name() {
        const std::string_view word(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), isNameCharacter));
        rest_.remove_prefix(word.size());
        return word;
    }

    // There are no escapes: a text ends at the next mark of its own kind, but may contain the
    // other kind.
    Value quoted(char mark) {
        const size_t end = rest_.find(mark);
        if (end == rest_.npos) return refuse();
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return text;
    }

    // Stops at the first character that cannot continue the number and leaves it for the caller.
    // Signs are handled by operand.
    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) return refuse();
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return value;
    }

    // The opening bracket is already taken. At least one argument is read, so empty brackets are
    // refused.
    Value call(std::string_view word) {
        Arguments arguments;
        do {
            arguments.push_back(choice());
        } while (take(","));
        const auto function = kFunctions.find(word);
        // A refused argument has emptied rest_, so the closing bracket is missing here and the
        // function is not called with a made-up value.
        if (!take(")") || function == kFunctions.end() || arguments.size() < function->second.leastArguments) {
            return refuse();
        }
        return function->second.call(arguments);
    }

    std::string_view rest_;
    const Scope& scope_;
    bool failed_ = false;
};

// A word in double quotes stays text even if it looks like a number.
Value evaluateSingle(std::string_view word, const Scope& scope, std::string_view where) {
    if (word.size() > 1 && word.front() == '"' && word.back() == '"') {
        return interpolate(word.substr(1, word.size() - 2), scope, where);
    }
    if (word.find('{') == word.npos) return evaluate(word, scope).value_or(std::string(word));
    const std::string filled = interpolate(word, scope, where);
    // A filled-in plain word is not looked up again: leaf{i} with i = 3 is the word leaf3, even if
    // a variable has that name.
    if (std::all_of(filled.begin(), filled.end(), isNameCharacter)) return Value::fromWord(filled);
    return evaluate(filled, scope).value_or(filled);
}

}  // namespace

// The number must use up the whole word, so "12px" stays a text.
Value Value::fromWord(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size()) return number;
    return std::string(word);
}

std::string Value::toString() const {
    // Adding zero turns -0 into 0, so that equal drawings have equal texts.
    return isText ? text : fmt::format("{}", std::round(number * 1000) / 1000 + 0.0);
}

// The innermost scope wins, so an inner variable hides an outer one of the same name.
const Value* Scope::find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->outer_) {
        if (const auto found = scope->values_.find(name); found != scope->values_.end()) return &found->second;
    }
    return nullptr;
}

std::optional<Value> evaluate(std::string_view text, const Scope& scope) {
    if (const Value plain = Value::fromWord(text); !plain.isText) return plain;
    return Parser(text, scope).parse();
}

// Goes on behind each closing brace, so braces inside an inserted value are not expanded. A brace
// pair ends at the first "}", hence pairs cannot be nested.
std::string interpolate(std::string_view text, const Scope& scope, std::string_view where) {
    std::string result;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        const std::string_view inner = text.substr(open + 1, close - open - 1);
        const auto value = close == text.npos ? std::nullopt : evaluate(inner, scope);
        // The lines below use value and close unchecked, so they depend on fail not returning.
        if (!value) fail(where, fmt::format("cannot work out {{{}}}", inner));
        result.append(text.substr(0, open)).append(value->toString());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

Value evaluateArgument(std::string_view word, const Scope& scope, std::string_view where) {
    // Without an outer comma the value keeps its type. Joining turns it into text: "1+1,4" becomes
    // "2,4".
    if (word.find(',') == word.npos) return evaluateSingle(word, scope, where);
    const auto pieces = splitOutside(word, ',');
    Value value = evaluateSingle(pieces[0], scope, where);
    for (size_t i = 1; i < pieces.size(); ++i) {
        value = value.toString() + "," + evaluateSingle(pieces[i], scope, where).toString();
    }
    return value;
}

std::vector<std::string_view> splitOutside(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    int depth = 0;
    bool inQuotes = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (text[i] == '(' || text[i] == '{') ++depth;
        if (text[i] == ')' || text[i] == '}') --depth;
        // An unmatched closing bracket makes depth negative; separators after it still split.
        if (text[i] == separator && depth <= 0) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even if empty, so there is at least one and evaluateArgument can
    // take pieces[0]. The pieces are views into the given text.
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace assets
