#pragma once

#include "Script.h"

namespace assets {

/// Turns drawing commands into SVG.
class Drawing : public Interpreter {
public:
    /// `earlier` holds the SVG of the file's pictures so far, by name.
    Drawing(Shapes& shapes, const std::map<std::string, std::string>& earlier)
        : Interpreter(shapes), earlier_(earlier) {}

    /// What was drawn, to stand inside an <svg> element.
    std::string svg() const;

private:
    void perform(const Call& call) override;
    void enclose(const Call& call, const std::function<void()>& body) override;

    std::string element(const Call& call);
    std::string attributes(const Call& call);
    std::string paint(const Call& call, const std::string& paint);
    /// Adds a definition, named by its content so that drawings can be joined, and returns its url.
    std::string define(std::string_view tag, const std::string& rest);

    const std::map<std::string, std::string>& earlier_;
    std::map<std::string, std::string> definitions_;
    std::string body_;
};

}  // namespace assets
