#include "Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

constexpr std::string_view kDisplayFont = "Cherry Bomb";
// From the middle of a capital letter down to the baseline, in font sizes.
constexpr double kBaselineDrop = 0.35;

std::string pointList(const Call& call, size_t first) {
    std::string points;
    for (size_t i = first; i < call.size(); ++i) points += call.text(i) + " ";
    for (const std::string& number : split(points, ' ')) {
        if (!number.empty())
            for (const std::string& part : split(number, ',')) call.toNumber(part);
    }
    return points;
}

std::string starPoints(const Call& call) {
    const int corners = 2 * static_cast<int>(call.number("points", 5));
    std::string points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners, radius = call.number(i % 2 ? 3 : 2);
        points += fmt::format("{:.2f},{:.2f} ", call.number(0) + radius * std::sin(angle),
                              call.number(1) - radius * std::cos(angle));
    }
    return points;
}

std::string transform(const Call& call) {
    std::string list;
    if (call.option("at")) {
        const auto [x, y] = call.pair("at", {});
        list += fmt::format("translate({} {})", x, y);
    }
    if (call.option("rotate")) list += fmt::format("rotate({:.2f})", call.number("rotate", 0));
    if (call.option("scale")) {
        const auto [x, y] = call.pair("scale", {});
        list += fmt::format("scale({} {})", x, y);
    }
    if (const auto matrix = call.option("matrix")) list += fmt::format("matrix({})", matrix->toString());
    return list;
}

std::string underlay(std::string_view colour, std::string_view shapeSteps) {
    return fmt::format(R"(<feOffset result="top"/>{}<feOffset result="shape"/><feFlood flood-color="{}"/>)"
                       R"(<feComposite in2="shape" operator="in"/><feComposite in="top"/>)",
                       shapeSteps, colour);
}

std::string filterSteps(const Call& call) {
    std::string steps;
    if (const double hue = call.number("hue", 0)) {
        steps += fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", hue);
    }
    if (const double factor = call.number("saturate", 1); factor != 1) {
        steps += fmt::format(R"(<feColorMatrix type="saturate" values="{}"/>)", factor);
    }
    if (const auto tint = call.option("tint")) {
        steps += fmt::format(R"(<feOffset result="top"/><feFlood flood-color="{}"/>)"
                             R"(<feComposite in2="top" operator="atop"/>)",
                             tint->toString());
    }
    if (const auto outline = call.option("outline")) {
        // A blur cut off at a low threshold widens the shape with round corners.
        const auto pieces = split(outline->toString(), ',');
        const double width = pieces.size() > 1 ? call.toNumber(pieces[1]) : 2;
        steps += underlay(pieces[0], fmt::format(R"(<feGaussianBlur stdDeviation="{}"/><feComponentTransfer>)"
                                                 R"(<feFuncA type="linear" slope="9" intercept="-0.35"/>)"
                                                 R"(</feComponentTransfer>)",
                                                 width / 1.4));
    }
    if (const double drop = call.number("shadow", 0)) {
        steps += underlay("#28140060",
                          fmt::format(R"(<feGaussianBlur stdDeviation="{}"/><feOffset dy="{}"/>)", drop * 0.6, drop));
    }
    if (const double blur = call.number("blur", 0))
        steps += fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", blur);
    return steps;
}

}  // namespace

std::string Drawing::svg() const {
    std::string text = "<defs>";
    for (const auto& [id, definition] : definitions_) text += definition;
    return text + "</defs>" + body_;
}

void Drawing::perform(const Call& call) {
    // A clip's shape also draws a still, where each of its parts is a group.
    if (call.command.name == "part") return enclose(call, [&] { runChildren(call); });
    if (call.command.name == "svg") {
        body_ += interpolate(call.command.arguments[0], call.scope, call.command.where) + "\n";
    } else {
        enclose(call, [&] { body_ += element(call); });
    }
    runChildren(call);
}

void Drawing::enclose(const Call& call, const std::function<void()>& body) {
    const std::string common = call.command.options.empty() ? "" : attributes(call);
    if (!common.empty()) body_ += "<g" + common + ">";
    body();
    if (!common.empty()) body_ += "</g>";
}

std::string Drawing::element(const Call& call) {
    const std::string& name = call.command.name;
    const auto n = [&](size_t index) { return Value(call.number(index)).toString(); };
    const auto ink = [&](size_t index) { return paint(call, call.text(index)); };
    if (name == "rect") {
        const double radius = std::min({call.number("r", 0), call.number(2) / 2, call.number(3) / 2});
        if (radius < 0) return {};
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", n(0), n(1), n(2), n(3),
                           radius, ink(4));
    }
    if (name == "circle") return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", n(0), n(1), n(2), ink(3));
    if (name == "ellipse") {
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}"/>)", n(0), n(1), n(2), n(3), ink(4));
    }
    if (name == "poly") return fmt::format(R"(<polygon points="{}" fill="{}"/>)", pointList(call, 1), ink(0));
    if (name == "star") return fmt::format(R"(<polygon points="{}" fill="{}"/>)", starPoints(call), ink(4));
    if (name == "path") return fmt::format(R"(<path d="{}" fill="{}"/>)", call.text(0), ink(1));
    if (name == "line") {
        return fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}"/>)", pointList(call, 2),
                           ink(0), n(1));
    }
    if (name == "curve") {
        return fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", call.text(0), ink(1), n(2));
    }
    if (name == "text") {
        return fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}" text-anchor="{}" font-family="{}" )"
                           R"(paint-order="stroke">{}</text>)",
                           n(0), call.number(1) + call.number(3) * kBaselineDrop, n(3), ink(4),
                           call.text("align", "middle"), call.text("font", kDisplayFont), escapeXml(call.text(2)));
    }
    if (name == "emoji") {
        const double size = call.number(3) * 1.12;  // the glyph's margin
        const std::string box = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", call.number(0) - size / 2,
                                            call.number(1) - size / 2, size, size);
        // librsvg leaves images out when it measures a drawing, so a clear rectangle stands in.
        return fmt::format(R"(<rect {0} fill-opacity="0" stroke="none"/><image {0} href="emoji:{1}"/>)", box,
                           call.text(2));
    }
    if (name == "use") {
        const auto picture = earlier_.find(call.name(0));
        if (picture == earlier_.end()) call.refuse("no earlier picture " + call.name(0) + " in this file");
        if (call.size() == 1) return picture->second;
        return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", n(1), n(2), picture->second);
    }
    call.refuse("no such drawing command or shape");
}

std::string Drawing::attributes(const Call& call) {
    std::string text;
    const auto add = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) text += fmt::format(R"( {}="{}")", name, value);
    };
    add("transform", transform(call));
    add("opacity", call.text("opacity", ""));
    add("stroke-width", call.text("sw", ""));
    add("stroke-dasharray", call.text("dash", ""));
    if (const auto stroke = call.option("stroke")) add("stroke", paint(call, stroke->toString()));
    if (const auto outline = call.option("clip")) {
        add("clip-path", define("clipPath", fmt::format(R"(><path d="{}"/>)", outline->toString())));
    }
    if (const std::string steps = filterSteps(call); !steps.empty()) {
        add("filter",
            define("filter", R"( x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)" + steps));
    }
    return text;
}

std::string Drawing::paint(const Call& call, const std::string& paint) {
    if (paint == "none" || paint.starts_with("url(")) return paint;
    if (!paint.starts_with('#')) call.refuse(fmt::format("'{}' is not a paint", paint));
    const size_t mark = paint.find_first_of(">|@");
    if (mark == paint.npos) return paint;
    const auto colours = split(paint, paint[mark]);
    std::string stops;
    for (size_t i = 0; i < colours.size(); ++i) {
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                             static_cast<double>(i) / static_cast<double>(colours.size() - 1), colours[i]);
    }
    if (paint[mark] == '@') return define("radialGradient", ">" + stops);
    return define("linearGradient", (paint[mark] == '>' ? R"( x2="0" y2="1">)" : ">") + stops);
}

std::string Drawing::define(std::string_view tag, const std::string& rest) {
    const std::string id = tag[0] + digest(rest).substr(0, 10);
    if (!definitions_.contains(id)) definitions_[id] = fmt::format(R"(<{0} id="{1}"{2}</{0}>)", tag, id, rest);
    return "url(#" + id + ")";
}

}  // namespace assets
