#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

class Host;

/// Plays a script, a command a line, through the same path as the mouse. docs/scripts.md lists the commands.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Host& host) : host_(host) {}
    /// False, with the number of the failed line and the reason in `error`.
    bool play(const std::string& path, std::string& error);

private:
    using Words = std::span<const std::string>;

    void run(const std::string& command, Words words);
    void wait(double seconds);
    void until(Words words, bool shown);
    /// The middle of the front-most node that matches, in window pixels.
    std::optional<engine::Point> find(const std::string& what) const;
    /// Reads `X Y`, or `WHAT` with an optional `+DX +DY`, as often as the words reach.
    std::vector<engine::Point> places(Words words);

    void button(bool down);
    void moveTo(engine::Point pixel);
    void glideTo(engine::Point pixel);
    void stroke(const std::vector<engine::Point>& path);
    void wheel(Words words);
    void type(Words words);
    void key(int code);
    void windowEvent(int kind);
    void noise(Words words);
    void monkey(Words words);
    /// Whether a touch at the pixel lands on the quit dialog's confirming button.
    bool confirmsQuit(engine::Point pixel) const;
    void screenshot(const std::string& path);
    void dump(const std::string& path) const;
    void writeState(const std::string& path) const;
    /// Fails, naming the lines that differ, unless the game's state now equals the one written to `path`.
    void compareState(const std::string& path) const;

    Host& host_;
    engine::Point pointer_;
};

}  // namespace desktop
