#pragma once

#include <functional>
#include <map>

#include "Expression.h"
#include "Support.h"

namespace assets {

/// One command of an .art file, as it is written.
struct Command {
    std::string where;
    std::string name;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Command> children;
};

std::vector<Command> parseScript(const Path& file);

/// A command about to be carried out: its arguments and options as values.
class Call {
public:
    Call(const Command& command, const Scope& scope) : command(command), scope(scope) {}

    size_t size() const { return command.arguments.size(); }
    Value value(size_t index) const;
    double number(size_t index) const { return toNumber(value(index)); }
    std::string text(size_t index) const { return value(index).toString(); }
    /// An argument that names a picture, clip or sound, and so is never a colour of the palette.
    std::string name(size_t index) const;

    std::optional<Value> option(std::string_view key) const;
    double number(std::string_view key, double otherwise) const;
    std::string text(std::string_view key, std::string_view otherwise) const;
    /// An option "a,b"; a single number stands for both.
    std::pair<double, double> pair(std::string_view key, std::pair<double, double> otherwise) const;

    double toNumber(const Value& value) const;
    [[noreturn]] void refuse(std::string_view message) const;

    const Command& command;
    const Scope& scope;
    /// For the call of a shape, the shape: the options that are its parameters are not the call's own.
    const Command* shape = nullptr;
};

using Shapes = std::map<std::string, const Command*>;

/// Runs commands. It knows variables, loops, conditions and shapes, and leaves all else to its subclass.
class Interpreter {
public:
    explicit Interpreter(Shapes& shapes) : shapes_(shapes) {}
    virtual ~Interpreter() = default;

    void run(const std::vector<Command>& commands, Scope& scope);
    void runChildren(const Call& call);
    /// Goes on where another interpreter stands, so that `content` still means the same.
    void continueFrom(const Interpreter& other) { callers_ = other.callers_; }

protected:
    virtual void perform(const Call& call) = 0;
    /// Applies the options of a group, or of a shape's call, to what `body` does.
    virtual void enclose(const Call&, const std::function<void()>& body) { body(); }

    Shapes& shapes_;

private:
    void runLoop(const Call& call);
    void runShape(const Command& shape, Call call);
    void runContent(const Call& call);

    std::vector<const Call*> callers_;
};

}  // namespace assets
