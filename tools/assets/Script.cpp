/*
 * Parses an indented script into a tree of commands and runs it. parseScript nests lines by
 * indentation; Interpreter::run then walks a list of commands, handles variables, conditions,
 * loops, groups and shapes itself and hands other names to perform. A Call ties a command to the
 * scope it runs in and works out its arguments when asked. shapes_ and callers_ hold plain
 * pointers to commands and calls, so the parsed tree must outlive the interpreters that run it.
 */
#include "Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace assets {
namespace {

// Nested shape calls use up the program's own stack, so runShape stops them. It tests before it
// pushes, so 101 calls may stand inside each other and the next is refused.
constexpr size_t kDeepestShapeCall = 100;

void addWord(Command& command, std::string_view word) {
    const size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789");
    // vol=0.5 becomes an option. a==b stays an argument, and so does a word that begins with a
    // quote, since no name stands before its first other character.
    if (end != word.npos && end > 0 && word[end] == '=' && !word.substr(end).starts_with("==")) {
        command.options.emplace_back(word.substr(0, end), word.substr(end + 1));
    } else {
        command.arguments.emplace_back(word);
    }
}

// Adds a line's commands, and returns the list that the lines indented below it belong to.
std::vector<Command>* addLine(std::vector<Command>* list, std::string_view line, const std::string& where) {
    if (line.starts_with('<')) return &list->emplace_back(Command{where, "svg", {std::string(line)}, {}, {}}).children;
    Command* command = nullptr;
    for (const std::string_view word : splitOutside(line, ' ')) {
        if (word == "#") break;
        if (word == ":" || word == ";") {
            // A colon sends what follows into the command before it, while a semicolon starts the
            // next one in the same list: in 'if a : b ; c' both b and c are children of the if.
            if (word == ":" && command) list = &command->children;
            command = nullptr;
        } else if (command && !word.empty()) {
            addWord(*command, word);
        } else if (!word.empty()) {
            command = &list->emplace_back(Command{where, std::string(word), {}, {}, {}});
        }
    }
    return command ? &command->children : list;
}

bool isParameter(const Command& shape, std::string_view name) {
    return std::find(shape.arguments.begin() + 1, shape.arguments.end(), name) != shape.arguments.end() ||
           std::any_of(shape.options.begin(), shape.options.end(), [&](const auto& o) { return o.first == name; });
}

bool holds(const Call& call) {
    const std::string condition = fmt::format("{}", fmt::join(call.command.arguments, " "));
    const auto value = evaluate(interpolate(condition, call.scope, call.command.where), call.scope);
    if (!value) call.refuse("cannot work out " + condition);
    return value->isTrue();
}

}  // namespace

std::vector<Command> parseScript(const Path& file) {
    const auto source = readFile(file);
    if (!source) fail(file.string(), "cannot be read");
    std::vector<Command> commands;
    // The entry at -1 lies below every indent, so the loop that closes blocks cannot empty the
    // stack.
    std::vector<std::pair<int, std::vector<Command>*>> open{{-1, &commands}};
    int number = 0;
    for (const std::string& line : split(*source, '\n')) {
        ++number;
        const std::string_view text = trim(line);
        if (text.empty() || text.starts_with('#')) continue;
        const std::string where = fmt::format("{}:{}", file.string(), number);
        // A quote left open would take the rest of the line into one word and draw it as text.
        if (!text.starts_with('<') && std::count(text.begin(), text.end(), '"') % 2 != 0) {
            fail(where, "a quote is not closed");
        }
        // trim returns a view into line, so the distance between the two starts is the number of
        // leading blanks, a tab counting as one. Entries at this indent or deeper go before the
        // line is added, because adding a command may move its siblings in memory and leave
        // pointers to their children dangling.
        const int indent = static_cast<int>(text.data() - line.data());
        while (open.back().first >= indent) open.pop_back();
        open.emplace_back(indent, addLine(open.back().second, text, where));
    }
    return commands;
}

Value Call::value(size_t index) const {
    if (index >= size()) refuse("too few arguments");
    return evaluateArgument(command.arguments[index], scope, command.where);
}

std::string Call::name(size_t index) const {
    const std::string name = text(index);
    // Evaluation may turn a word into a colour, which begins with '#'; then the word as written is
    // the name.
    return name.starts_with('#') ? command.arguments[index] : name;
}

std::optional<Value> Call::option(std::string_view key) const {
    for (const auto& [name, word] : command.options) {
        if (name == key && !(shape && isParameter(*shape, key))) return evaluateArgument(word, scope, command.where);
    }
    return std::nullopt;
}

double Call::number(std::string_view key, double otherwise) const { return toNumber(option(key).value_or(otherwise)); }

std::string Call::text(std::string_view key, std::string_view otherwise) const {
    return option(key).value_or(std::string(otherwise)).toString();
}

std::pair<double, double> Call::pair(std::string_view key, std::pair<double, double> otherwise) const {
    const auto value = option(key);
    if (!value) return otherwise;
    const auto pieces = split(value->toString(), ',');
    return {toNumber(Value::fromWord(pieces.front())), toNumber(Value::fromWord(pieces.back()))};
}

double Call::toNumber(const Value& value) const {
    const Value read = value.isText ? Value::fromWord(value.text) : value;
    if (read.isText) refuse(fmt::format("'{}' is not a number", read.text));
    return read.number;
}

void Call::refuse(std::string_view message) const { fail(command.where, fmt::format("{}: {}", command.name, message)); }

void Interpreter::run(const std::vector<Command>& commands, Scope& scope) {
    // Lasts for this list only, so an else answers the latest if among its own siblings, even with
    // other commands between.
    bool chosen = false;
    for (const Command& command : commands) {
        const Call call(command, scope);
        if (command.name == "let") {
            // Asking for argument 1 first also proves that argument 0 exists.
            Value value = call.value(1);
            scope.set(command.arguments[0], std::move(value));
        } else if (command.name == "if") {
            chosen = holds(call);
            if (chosen) runChildren(call);
        } else if (command.name == "else") {
            if (!chosen) runChildren(call);
        } else if (command.name == "for") {
            runLoop(call);
        } else if (command.name == "shape") {
            if (command.arguments.empty()) call.refuse("has no name");
            shapes_[command.arguments[0]] = &command;
        } else if (command.name == "group") {
            enclose(call, [&] { runChildren(call); });
        } else if (command.name == "content") {
            runContent(call);
        } else if (const auto shape = shapes_.find(command.name); shape != shapes_.end()) {
            runShape(*shape->second, call);
        } else {
            perform(call);
        }
    }
}

void Interpreter::runChildren(const Call& call) {
    Scope inner(&call.scope);
    run(call.command.children, inner);
}

void Interpreter::runLoop(const Call& call) {
    const Command& command = call.command;
    if (call.size() < 3 || command.arguments[1] != "in") call.refuse("expected 'for NAME in VALUES'");
    const auto names = split(command.arguments[0], ',');
    const auto valueOf = [&](std::string_view word) { return evaluateArgument(word, call.scope, command.where); };
    const auto runWith = [&](const std::vector<Value>& values) {
        if (values.size() != names.size()) call.refuse("expected values for " + command.arguments[0]);
        Scope inner(&call.scope);
        for (size_t i = 0; i < names.size(); ++i) inner.set(names[i], values[i]);
        run(command.children, inner);
    };
    for (const std::string_view item : std::span(command.arguments).subspan(2)) {
        if (const size_t dots = item.find(".."); dots != item.npos && item.find('"') == item.npos) {
            const double last = call.toNumber(valueOf(item.substr(dots + 2)));
            // Both ends belong to the range: 1..3 gives 1, 2 and 3, and 3..1 gives nothing.
            for (double n = call.toNumber(valueOf(item.substr(0, dots))); n <= last; ++n) runWith({n});
            continue;
        }
        std::vector<Value> values;
        // Only several names split an item: 'for x,y in 1,2 3,4' runs twice, while for one name
        // 1,2 stays a single value.
        for (const auto piece : names.size() > 1 ? splitOutside(item, ',') : std::vector{item}) {
            values.push_back(valueOf(piece));
        }
        runWith(values);
    }
}

void Interpreter::runShape(const Command& shape, Call call) {
    const size_t required = shape.arguments.size() - 1;
    if (call.size() > required + shape.options.size()) call.refuse("too many arguments");
    if (callers_.size() > kDeepestShapeCall) call.refuse("calls itself without end");
    Scope inner(&call.scope);
    for (size_t i = 0; i < required + shape.options.size(); ++i) {
        const std::string& name = i < required ? shape.arguments[i + 1] : shape.options[i - required].first;
        // Position comes first, then the option of that name, then the default. With 'shape box w
        // h=w', 'box 3' gives w=3 and h=3, as defaults are worked out in the inner scope, where w
        // is already set.
        auto value = i < call.size() ? call.value(i) : call.option(name);
        if (!value && i < required) call.refuse("needs " + name);
        inner.set(name, value ? *value : evaluateArgument(shape.options[i - required].second, inner, shape.where));
    }
    // Set only now: from here on option hides the parameters, and the loop above still had to read
    // them through it.
    call.shape = &shape;
    const Within within(call.command.where, fmt::format("in {}, called here", call.command.name));
    enclose(call, [&] {
        callers_.push_back(&call);
        run(shape.children, inner);
        callers_.pop_back();
    });
}

void Interpreter::runContent(const Call& call) {
    if (callers_.empty()) call.refuse("stands outside a shape");
    const Call* caller = callers_.back();
    // The caller leaves the stack while its children run, so a content among them means the shape
    // call further out and not this one again, which would not end. They run on the caller's
    // scope, without the shape's parameters.
    callers_.pop_back();
    runChildren(*caller);
    callers_.push_back(caller);
}

}  // namespace assets
