#pragma once

#include <map>
#include <set>

#include "Content.h"
#include "Support.h"

namespace assets {

/// Builds the game's content folder from a folder of sources.
class Package {
public:
    Package(Path source, Path output, Cache cache)
        : source_(std::move(source)), output_(std::move(output)), cache_(std::move(cache)) {}

    /// Returns the number of warnings.
    int build();

private:
    void addTables();
    void addTexts();
    void addArt();
    void addClip(const Clip& clip);
    void addFont(const Font& font);
    /// Whether this is the first definition of the name.
    bool claim(const std::string& name, const std::string& where);
    void warn(const std::string& where, const std::string& message);
    void add(const Path& name, std::function<std::string()> make);
    void removeLeftovers() const;

    Path source_, output_;
    Cache cache_;
    Content art_;
    std::map<std::string, std::string> definedAt_;
    std::set<Path> files_;
    std::vector<std::function<void()>> jobs_;
    int warnings_ = 0;
};

}  // namespace assets
