/*
 * Plays a script, one command a line, against the running game. Each line is split into words, and
 * the first is looked up in a table of commands. Most commands feed SDL events to the host or run
 * frames so that the game can react. Nodes are looked up among those shown and turned into window
 * pixels, the unit the pointer moves in. A command that cannot do its work throws a Failure, which
 * play reports with the script's path and line.
 */
#include "desktop/script/ScriptPlayer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "data/OperationValidate.h"
#include "data/PlayerDataManager.h"
#include "desktop/Host.h"
#include "desktop/device/SdlPictures.h"
#include "desktop/script/GameState.h"
#include "desktop/script/Noise.h"
#include "desktop/script/ShownNodes.h"
#include "engine/Engine.h"
#include "engine/input/InputDispatcher.h"
#include "net/GameExecuter.h"

namespace desktop {
namespace {

using engine::Point;
using Failure = std::runtime_error;

constexpr double kPatience = 20;
constexpr double kLookInterval = 0.1;
constexpr double kPressSeconds = 0.05;
constexpr float kPixelsPerFrame = 12;
constexpr int kNoisePerFrame = 8;
constexpr std::string_view kQuitDialog = "GameSignOutPanel";
constexpr std::string_view kQuitYes = "ui_hd_2026_7.png";  // its confirming button, and the mark on it
constexpr std::string_view kQuitYesMark = "ui_hd_2087_0.png";

// Accepts a word only when all of it is a finite number, so "12px", "inf" and an empty word give
// nothing. This is how coordinates are told from the names of nodes.
std::optional<double> asNumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0' && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

double number(const std::string& word) {
    if (const auto value = asNumber(word)) return *value;
    throw Failure("not a number: " + word);
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A word that begins with # starts a comment, while a#b is an ordinary word. Quotes keep
    // spaces together: tap-on "Buy now" # go gives the two words tap-on and Buy now.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

std::string joined(std::span<const std::string> words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::string jsonText(const std::string& text) {
    std::string json = "\"";
    // The unsigned type matters: as negative chars, the bytes of UTF-8 letters would pass for
    // control characters and be escaped one by one.
    for (const unsigned char c : text) {
        json += c < ' ' || c == '"' || c == '\\' ? engine::format("\\u%04x", c) : std::string(1, static_cast<char>(c));
    }
    return json + '"';
}

void makeFolderOf(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

}  // namespace

bool ScriptPlayer::play(const std::string& path, std::string& error) {
    std::ifstream file(path);
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        const std::vector<std::string> words = wordsOf(line);
        try {
            // Once the game has ended only quit may follow; blank and comment lines still pass.
            if (!words.empty() && host_.hasEnded() && words[0] != "quit") throw Failure("the game has ended");
            if (!words.empty()) run(words[0], Words(words).subspan(1));
        } catch (const Failure& failure) {
            error = engine::format("%s:%d: %s: %s", path, lineNumber, line, failure.what());
            return false;
        }
        // Only a line that itself begins with quit stops the reading, not a quit behind if-shown.
        if (!words.empty() && words[0] == "quit") break;
    }
    return true;
}

void ScriptPlayer::run(const std::string& command, Words words) {
    struct Command {
        std::string_view name;
        size_t leastWords;
        std::function<void()> run;
    };
    const auto localServer = [this] {
        return host_.localServer() ? host_.localServer() : throw Failure("needs the built-in server");
    };
    const Command commands[] = {
        {"wait", 1, [&] { wait(number(words[0])); }},
        {"until", 1, [&] { until(words, true); }},
        {"until-gone", 1, [&] { until(words, false); }},
        {"tap", 2, [&] { stroke({places(words).front()}); }},
        {"tap-on", 1, [&] { stroke({places(words).front()}); }},
        {"drag", 2, [&] { stroke(places(words)); }},
        {"press", 1, [&] { moveTo(places(words).front()), button(true); }},
        {"move", 1, [&] { std::ranges::for_each(places(words), [this](Point to) { glideTo(to); }); }},
        {"release", 0, [&] { button(false); }},
        {"wheel", 3, [&] { wheel(words); }},
        {"type", 1, [&] { type(words); }},
        {"enter", 0, [&] { key(SDLK_RETURN); }},
        {"back", 0, [&] { key(SDLK_ESCAPE); }},
        {"erase", 1,
         [&] {
             for (int i = 0; i < number(words[0]); ++i) key(SDLK_BACKSPACE);
         }},
        {"skip", 1, [&] { host_.clock().advance(number(words[0])), host_.frame(); }},
        {"minimise", 0, [&] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); }},
        {"restore", 0, [&] { windowEvent(SDL_WINDOWEVENT_RESTORED); }},
        {"cut-link", 0, [&] { localServer()->dropConnections(); }},
        {"noise", 1, [&] { noise(words); }},
        {"monkey", 1, [&] { monkey(words); }},
        {"screenshot", 1, [&] { screenshot(words[0]); }},
        {"dump", 1, [&] { dump(words[0]); }},
        {"state", 1, [&] { writeState(words[0]); }},
        {"same-state", 1, [&] { compareState(words[0]); }},
        {"quit", 0, [] { engine::director().end(); }},
        {"if-shown", 2,
         [&] {
             // Looks once without waiting, then runs the rest of the line as a command with its
             // own checks: "if-shown Close tap-on Close" taps only if Close is there now.
             if (find(words[0])) run(words[1], words.subspan(2));
         }},
    };
    const Command* found = std::ranges::find(commands, command, &Command::name);
    if (found == std::end(commands)) throw Failure("no such command");
    // Checked before the command runs, because the lambdas index their required words without
    // looking.
    if (words.size() < found->leastWords) throw Failure("too few arguments");
    found->run();
}

// Subtracts what each frame returns, so it can overshoot by part of a frame. Zero or less runs no
// frame, and the end of the game cuts the wait short.
void ScriptPlayer::wait(double seconds) {
    while (seconds > 0 && !host_.hasEnded()) seconds -= host_.frame();
}

// A number at the end is the limit in seconds, the words before it are the text: "until Level 2 5"
// looks for "Level 2" for about 5 seconds. A text that ends in a number therefore needs a limit
// after it. A lone number is the text.
void ScriptPlayer::until(Words words, bool shown) {
    const auto limit = words.size() > 1 ? asNumber(words.back()) : std::nullopt;
    const std::string what = joined(limit ? words.first(words.size() - 1) : words);
    // The count grows by the fixed interval and not by frame time, so the loop also ends when the
    // game is over and wait returns at once.
    for (double waited = 0; find(what).has_value() != shown; waited += kLookInterval) {
        if (waited >= limit.value_or(kPatience)) throw Failure(what + (shown ? " does not show" : " does not go"));
        wait(kLookInterval);
    }
}

std::optional<Point> ScriptPlayer::find(const std::string& what) const {
    const std::vector<ShownNode> nodes = shownNodes();
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const ShownNode& node) { return node.matches(what); });
    if (found == nodes.rend()) return std::nullopt;
    return host_.window().toPixel(found->box.center());
}

// Reads a path of points. A pair of numbers is a window pixel; any other word is a node, which is
// waited for. A pair whose first number has a sign shifts the point before it and adds none: with
// Barn found at 200,300, "Barn +30 -10" gives the single point 230,290.
std::vector<Point> ScriptPlayer::places(Words words) {
    const auto isOffset = [](const std::string& word) { return asNumber(word) && (word[0] == '+' || word[0] == '-'); };
    std::vector<Point> points;
    while (!words.empty()) {
        if (words.size() >= 2 && asNumber(words[0]) && asNumber(words[1])) {
            const Point point{number(words[0]), number(words[1])};
            if (isOffset(words[0]) && !points.empty()) {
                points.back() += point;
            } else {
                points.push_back(point);
            }
            words = words.subspan(2);
        } else {
            until(words.first(1), true);
            // No frame runs between the last look in until and this one, so the node is still
            // found.
            points.push_back(*find(words[0]));
            words = words.subspan(1);
        }
    }
    return points;
}

// Acts at pointer_, so the pointer must be moved first. The wait lets frames run before the next
// event.
void ScriptPlayer::button(bool down) {
    SDL_Event event{.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(pointer_.x);
    event.button.y = static_cast<int>(pointer_.y);
    host_.handle(event);
    wait(kPressSeconds);
}

void ScriptPlayer::moveTo(Point pixel) {
    pointer_ = pixel;
    SDL_Event event{.type = SDL_MOUSEMOTION};
    event.motion.x = static_cast<int>(pixel.x);
    event.motion.y = static_cast<int>(pixel.y);
    host_.handle(event);
}

// Steps are at most 12 pixels, with a frame after each: a way of 30 pixels takes ceil(2.5) = 3
// steps of 10. At distance 0 the loop does not run, so nothing is divided by zero.
void ScriptPlayer::glideTo(Point pixel) {
    const Point from = pointer_;
    const float steps = std::ceil(from.distanceTo(pixel) / kPixelsPerFrame);
    for (float step = 1; step <= steps; ++step) {
        moveTo(from + (pixel - from) * (step / steps));
        host_.frame();
    }
}

void ScriptPlayer::stroke(const std::vector<Point>& path) {
    moveTo(path.front());
    button(true);
    // The pointer is already at the first point, so gliding there does nothing, and a path of one
    // point is a tap.
    for (const Point point : path) glideTo(point);
    button(false);
}

void ScriptPlayer::wheel(Words words) {
    moveTo({number(words[0]), number(words[1])});
    SDL_Event event{.type = SDL_MOUSEWHEEL};
    event.wheel.y = static_cast<int>(number(words[2]));
    host_.handle(event);
    host_.frame();
}

void ScriptPlayer::type(Words words) {
    if (!engine::EditBox::focused()) throw Failure("no field has the keyboard");
    for (const char32_t letter : engine::utf8::decode(joined(words))) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The event's text is a fixed array that starts zeroed; leaving its last byte alone keeps
        // it terminated.
        engine::utf8::encode({&letter, 1}).copy(event.text.text, sizeof event.text.text - 1);
        host_.handle(event);
    }
    host_.frame();
}

void ScriptPlayer::key(int code) {
    host_.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
    host_.frame();
}

void ScriptPlayer::windowEvent(int kind) {
    host_.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}});
}

void ScriptPlayer::noise(Words words) {
    Noise noise(words.size() > 1 ? static_cast<uint32_t>(number(words[1])) : 1);
    for (int sent = 0, count = static_cast<int>(number(words[0])); sent < count && !host_.hasEnded(); ++sent) {
        GameExecuter::getInstance()->receive(Buffer(noise.next()));
        // A frame follows messages 0, 8, 16 and so on, so up to eight arrive between two frames.
        if (sent % kNoisePerFrame == 0) host_.frame();
    }
    wait(1);
}

// Random taps, drags, pinches, cancels and back keys, with cut links and trips to the background among them.
void ScriptPlayer::monkey(Words words) {
    std::mt19937 random(words.size() > 1 ? static_cast<uint32_t>(number(words[1])) : 1);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // The view's top left and bottom right corners in pixels, so that random points land on the
    // view and not on the bars around it.
    const Point corner = host_.window().toPixel({0, engine::visibleSize().height});
    const Point size = host_.window().toPixel({engine::visibleSize().width, 0}) - corner;
    // Anywhere but on the quit dialog's "yes", which would end the round: the dialog opens and closes as any other.
    const auto anywhere = [&] {
        Point pixel;
        do {
            pixel = corner + Point(below(static_cast<int>(size.x)), below(static_cast<int>(size.y)));
        } while (confirmsQuit(pixel));
        return pixel;
    };
    const int count = static_cast<int>(number(words[0]));
    int done = 0;
    for (; done < count && !host_.hasEnded(); ++done) {
        // Of 100 rolls, 60 are taps, 15 drags, 8 wheel turns, 5 cancelled drags, 5 back keys, 2
        // cut links and 3 trips to the background; 98 and 99 only wait.
        const int roll = below(100);
        if (roll < 60) {
            stroke({anywhere()});
        } else if (roll < 75) {
            stroke({anywhere(), anywhere(), anywhere()});
        } else if (roll < 83) {
            moveTo(anywhere());
            SDL_Event event{.type = SDL_MOUSEWHEEL};
            event.wheel.y = below(7) - 3;
            host_.handle(event);
        } else if (roll < 88) {
            moveTo(anywhere());
            button(true);
            glideTo(anywhere());
            engine::input().cancelAllTouches();
            button(false);
        } else if (roll < 93) {
            key(SDLK_ESCAPE);
        } else if (roll < 95) {
            if (host_.localServer()) host_.localServer()->dropConnections();
        } else if (roll < 98) {
            // A game in the background gets no frames: its clock has jumped when it comes back.
            windowEvent(SDL_WINDOWEVENT_MINIMIZED);
            host_.clock().advance(below(300));
            host_.frame();
            windowEvent(SDL_WINDOWEVENT_RESTORED);
        }
        wait(below(5) * 0.1);
    }
    std::fprintf(stderr, "monkey: %d of %d moves\n", done, count);
    if (done < count) throw Failure("the game ended during the monkey's moves");
    wait(1);
}

// Looks only from the dialog's node onwards, so the same pictures earlier in the list do not
// count. Without the dialog the range is empty and the answer is false.
bool ScriptPlayer::confirmsQuit(Point pixel) const {
    const Point world = host_.window().toWorld(pixel);
    const std::vector<ShownNode> nodes = shownNodes();
    const auto dialog =
        std::find_if(nodes.begin(), nodes.end(), [](const ShownNode& node) { return node.type == kQuitDialog; });
    return std::any_of(dialog, nodes.end(), [&](const ShownNode& node) {
        return (node.picture == kQuitYes || node.picture == kQuitYesMark) && node.box.contains(world);
    });
}

void ScriptPlayer::screenshot(const std::string& path) {
    makeFolderOf(path);
    if (!savePng(host_.window().screenshot(), path)) throw Failure("cannot write " + path);
}

void ScriptPlayer::dump(const std::string& path) const {
    makeFolderOf(path);
    std::ofstream file(path);
    // Empty for the first node and a comma from then on, so the list has no comma at either end.
    const char* separator = "";
    file << '[';
    for (const ShownNode& node : shownNodes()) {
        // World y grows upwards, so the box's top left pixel comes from minX and maxY, and the
        // size comes out positive.
        const Point topLeft = host_.window().toPixel({node.box.minX(), node.box.maxY()});
        const Point size = host_.window().toPixel({node.box.maxX(), node.box.minY()}) - topLeft;
        file
            << std::exchange(separator, ",")
            << engine::format(
                   "\n{\"class\": %s, \"name\": %s, \"picture\": %s, \"text\": %s, \"rect\": [%.0f, %.0f, %.0f, %.0f]}",
                   jsonText(node.type), jsonText(node.name), jsonText(node.picture), jsonText(node.text), topLeft.x,
                   topLeft.y, size.x, size.y);
    }
    // Flushed before the check, since buffered bytes may fail only when they are written out.
    if (!(file << "\n]\n" << std::flush)) throw Failure("cannot write " + path);
}

void ScriptPlayer::writeState(const std::string& path) const {
    if (!OperationValidate::validataNowSceneMe() || PlayerDataManager::getInstance()->inSecretGarden) {
        throw Failure("not on the own farm");
    }
    makeFolderOf(path);
    std::ofstream file(path);
    for (const std::string& line : gameState()) file << line << '\n';
    if (!(file << std::flush)) throw Failure("cannot write " + path);
}

void ScriptPlayer::compareState(const std::string& path) const {
    std::ifstream file(path);
    if (!file) throw Failure("cannot read " + path);
    std::vector<std::string> before;
    for (std::string line; std::getline(file, line);) before.push_back(line);
    // Sorted here as well, so the lines of the file may stand in any order.
    std::ranges::sort(before);
    const std::vector<std::string> changed = differences(before, gameState());
    if (changed.empty()) return;
    // The message counts all the differences but lists no more than this many.
    constexpr size_t kShown = 12;
    std::string text = engine::format("%zu lines differ", changed.size());
    for (size_t i = 0; i < std::min(changed.size(), kShown); ++i) text += "\n  " + changed[i];
    throw Failure(text);
}

}  // namespace desktop
