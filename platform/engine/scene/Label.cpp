/*
 * Lays text out as textured quads and draws them tinted. Setters that affect the layout only mark
 * it stale; `settle` rebuilds it when the size, the line count or the placement is next read.
 * `Node::visit` reads the placement before it draws, so `draw` finds fresh quads. Text and shadow
 * colours are looked up while drawing and need no new layout.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Utf8.h"
#include "engine/render/GlyphCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The letters from `first` up to `end`.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
};

bool isIdeograph(char32_t letter) { return letter >= 0x2E80; }

/// Breaks at line feeds and, where `limit` is above 0, after the last space or ideograph that fits, else anywhere.
std::vector<Line> breakLines(const std::u32string& text, const std::vector<float>& advances, float limit) {
    std::vector<Line> lines;
    for (size_t first = 0; first < text.size();) {
        size_t end = first;
        size_t lastBreak = first;
        for (float width = 0; end < text.size() && text[end] != '\n'; ++end) {
            // The line ends before this letter: a space is then skipped, while an ideograph opens
            // the next line.
            if (text[end] == ' ' || isIdeograph(text[end])) lastBreak = end;
            width += advances[end];
            // `end > first` leaves at least one letter on a line, so the loop moves on even when a
            // single letter is wider than the limit.
            if (limit > 0 && width > limit && end > first) {
                if (lastBreak > first) end = lastBreak;
                break;
            }
        }
        // Summed again, because `end` may have gone back to the last break.
        lines.push_back({first, end, std::accumulate(&advances[first], advances.data() + end, 0.f)});
        // Takes one line feed or space at most. A second space starts the next line, and a line
        // feed at the very end adds no empty line.
        first = end + (end < text.size() && (text[end] == '\n' || text[end] == ' '));
    }
    return lines;
}

Paint tinted(Paint paint, Color by) {
    const Color c = paint.color;
    paint.color = {c.r * by.r / 255, c.g * by.g / 255, c.b * by.b / 255, c.a * by.a / 255};
    return paint;
}

}  // namespace

bool Label::init(std::string_view text, std::string_view font, float fontSize) {
    setAnchorPoint(anchor::kCenter);
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    return true;
}

void Label::setFallbackFont(std::string_view font) { glyphs().setFallbackFont(font); }

void Label::setString(std::string_view text) {
    if (text_ == text) return;
    change(text_, text);
    // The colours are keyed by letter index and would land on other letters of the new text.
    letterColors_.clear();
}

void Label::setFont(std::string_view font) { change(font_, font); }
void Label::setFontSize(float size) { change(fontSize_, size); }
void Label::setDimensions(Size dimensions) { change(dimensions_, dimensions); }
void Label::setMaxWidth(float width) { change(maxWidth_, width); }

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    change(align_, horizontal);
    change(verticalAlign_, vertical);
}

void Label::setLetterColor(size_t first, size_t count, Color color) {
    // The byte count is a sufficient bound, since UTF-8 never has more letters than bytes; surplus
    // entries match no quad. Comparing `i - first` avoids an overflow of `first + count` for a
    // huge count.
    for (size_t i = first; i < text_.size() && i - first < count; ++i) letterColors_[i] = color;
}

void Label::enableOutline(Color color, float width) {
    outlineColor_ = color;
    // The width needs a new layout because outlined glyphs are fetched at their own grown size.
    change(outlineWidth_, width);
}

void Label::enableShadow(Color color, Point offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::disableEffects() {
    shadowColor_.a = 0;
    change(outlineWidth_, 0.f);
}

Size Label::getContentSize() const {
    settle();
    return Node::getContentSize();
}

int Label::getLineCount() const {
    settle();
    return lineCount_;
}

void Label::settle() const {
    if (stale_) const_cast<Label*>(this)->layOut();  // the layout is a cache
}

void Label::layOut() {
    stale_ = false;
    letters_.clear();
    outlines_.clear();

    // Letters are rasterised and set in the screen's pixels, and then scaled to points.
    const float density = director().getPixelsPerPoint();
    // 16 points at a density of 1.5 become 24 pixels; a tiny font still gets 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize_ * density)));
    const int outline = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * density))) : 0;
    const FontMetrics metrics = glyphs().metrics(font_, pixels);
    const std::u32string text = utf8::decode(text_);
    std::vector<float> advances;
    for (const char32_t letter : text)
        advances.push_back(letter < ' ' ? 0 : glyphs().glyph(font_, pixels, 0, letter).advance);

    const std::vector<Line> lines = breakLines(text, advances, dimensions_.width * density);
    lineCount_ = static_cast<int>(lines.size());
    const float textHeight = metrics.lineHeight * lineCount_;
    Size box = dimensions_ * density;
    if (box.width <= 0 && !lines.empty()) box.width = std::ranges::max(lines, {}, &Line::width).width;
    if (box.height <= 0) box.height = textHeight;
    // A text that is too wide shrinks as a whole. At density 2 with a maximum of 100 points, a box
    // of 400 pixels gets 100 / 400 = 0.25 instead of 0.5 and ends up 100 points wide.
    const float toPoints = maxWidth_ > 0 && box.width > maxWidth_ * density ? maxWidth_ / box.width : 1 / density;
    // Also marks the transform stale, so a placement read after `settle` uses the new size.
    Node::setContentSize(box * toPoints);

    const auto addQuad = [&](std::vector<Quad>& quads, size_t index, int grownBy, Point pen) {
        const CachedGlyph& glyph = glyphs().glyph(font_, pixels, grownBy, text[index]);
        const Rect target{(pen + glyph.bottomLeft) * toPoints, glyph.source.size * toPoints};
        if (glyph.page) quads.push_back({glyph.page, target, glyph.source, index});
    };
    // The enum values 0, 1 and 2 serve as factors, so their order matters. For a box of 100 and a
    // text of 40, `Bottom` starts at 100 - 60 = 40 and `Center` at 70. Rounding keeps the offset
    // in whole pixels.
    float top = box.height - std::round((box.height - textHeight) * static_cast<int>(verticalAlign_) / 2);
    for (const Line& line : lines) {
        Point pen{std::round((box.width - line.width) * static_cast<int>(align_) / 2), top - metrics.ascent};
        // The pen advances in the loop header, so skipped spaces still take up their width.
        for (size_t i = line.first; i < line.end; pen.x += advances[i++]) {
            if (text[i] <= ' ') continue;
            addQuad(letters_, i, 0, pen);
            if (outline > 0) addQuad(outlines_, i, outline, pen);
        }
        top -= metrics.lineHeight;
    }
}

void Label::draw(Canvas& canvas, const Paint& paint) {
    const auto drawQuad = [&](const Quad& quad, Color color, Point shift = {}) {
        canvas.drawRect(tinted(paint, color), {quad.target.origin + shift, quad.target.size}, quad.texture,
                        quad.source);
    };
    // All shadows come first, then all outlines, then the letters, so that no outline covers a
    // neighbouring letter.
    if (shadowColor_.a > 0) {
        for (const Quad& quad : outlines_) drawQuad(quad, shadowColor_, shadowOffset_);
        for (const Quad& quad : letters_) drawQuad(quad, shadowColor_, shadowOffset_);
    }
    for (const Quad& quad : outlines_) drawQuad(quad, outlineColor_);
    for (const Quad& quad : letters_) {
        const auto own = letterColors_.find(quad.letter);
        drawQuad(quad, own != letterColors_.end() ? own->second : textColor_);
    }
}

}  // namespace engine
