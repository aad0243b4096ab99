/*
 * Command-line entry that either draws a contact sheet from one art file or builds a whole package
 * from a source folder, with the cache next to the output unless the environment names another
 * place.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "ArtReader.h"
#include "ContactSheet.h"
#include "Package.h"

namespace {

assets::Cache cacheOr(const assets::Path& usualFolder) {
    const char* moved = std::getenv("GLENFOLD_ASSET_CACHE");
    // A variable that is set but empty counts as unset.
    return assets::Cache(moved && *moved ? moved : usualFolder);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Removed before the words are counted, so the flag may stand anywhere.
    const bool strict = std::erase(words, "--strict") > 0;
    if ((words.size() == 4 || words.size() == 5) && words[1] == "--sheet") {
        const std::string filter = words.size() == 5 ? words[4] : "";
        const assets::Content content = assets::readArt(words[0], {words[2]});
        assets::writeFile(words[3], assets::contactSheet(content, filter, cacheOr(words[3] + ".cache")));
        return 0;
    }
    if (words.size() != 2 || !std::filesystem::is_directory(words[0])) {
        fmt::print(stderr,
                   "usage: glenfold-assets SOURCE_DIR OUTPUT_DIR [--strict]\n"
                   "       glenfold-assets SOURCE_DIR --sheet FILE.art OUT.png [PART_OF_NAME]\n");
        return 2;
    }
    const int warnings = assets::Package(words[0], words[1], cacheOr(words[1] + ".cache")).build();
    // Warnings alter the exit code only with --strict; wrong usage gives 2.
    return strict && warnings > 0 ? 1 : 0;
}
