#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// UTF-8 text in a TrueType font, white and anchored at its centre by default. Its content size is the measured size.
/// `setColor` tints the outline too; `setTextColor` colours the letters alone.
class Label : public Node {
public:
    static Label* create(std::string_view text, std::string_view font, float fontSize) {
        return make<Label>(text, font, fontSize);
    }
    bool init(std::string_view text, std::string_view font, float fontSize);

    /// The font of letters that a label's own font lacks, and of labels that name none. "ABC.TTF" at first.
    static void setFallbackFont(std::string_view font);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setFont(std::string_view font);
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color color) { textColor_ = color; }
    Color getTextColor() const { return textColor_; }
    /// Colours `count` letters (not bytes) from `first` on, until the text changes.
    void setLetterColor(size_t first, size_t count, Color color);
    void enableOutline(Color color, float width);
    void enableShadow(Color color = colors::kBlack, Point offset = {2, -2});
    void disableEffects();

    /// A width above 0 wraps the text, between words where it can. A side of 0 is measured.
    void setDimensions(Size dimensions);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// Shrinks a text that would be wider than this; 0 for no limit.
    void setMaxWidth(float width);

    Size getContentSize() const override;
    int getLineCount() const;

protected:
    void draw(Canvas& canvas, const Paint& paint) override;
    void settle() const override;

private:
    struct Quad {
        Ref<Texture> texture;
        Rect target;
        Rect source;
        size_t letter = 0;
    };
    template <class T, class Value>
    void change(T& member, Value value) {
        member = value;
        stale_ = true;
    }
    void layOut();

    std::string text_;
    std::string font_;
    float fontSize_ = 0;
    Color textColor_;
    std::map<size_t, Color> letterColors_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Color shadowColor_{0, 0, 0, 0};
    Point shadowOffset_;
    Size dimensions_;
    float maxWidth_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;

    bool stale_ = true;
    int lineCount_ = 0;
    std::vector<Quad> letters_;
    std::vector<Quad> outlines_;
};

}  // namespace engine
