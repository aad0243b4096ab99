/*
 * Turns line-based text files into key and text pairs, or into table rows written as JSON objects.
 * Both readers go through forEachLine, which drops blank lines and # lines and passes on the rest
 * with a file:number tag for error messages. TableReader carries state from line to line, so order
 * matters: defaults, column names and a pending repeat affect only the rows below them.
 */
#include "TextSources.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Expression.h"

namespace assets {
namespace {

using Row = std::map<std::string, std::string>;

// A file that can't be read counts as empty and gives no lines. Skipped lines still raise the
// number, so the tag matches the place in the file.
void forEachLine(const Path& file, const std::function<void(std::string_view, const std::string&)>& read) {
    int number = 0;
    for (const std::string& line : split(readFile(file).value_or(""), '\n')) {
        ++number;
        const std::string_view text = trim(line);
        if (!text.empty() && !text.starts_with('#')) read(text, fmt::format("{}:{}", file.string(), number));
    }
}

std::string unquote(std::string_view text) {
    text = trim(text);
    // The size check keeps a lone quote from counting as both ends. Spaces inside the quotes
    // survive, as trimming comes first.
    if (text.size() > 1 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::string words(text);
    for (size_t at = words.find("\\n"); at != words.npos; at = words.find("\\n", at)) words.replace(at, 2, "\n");
    return words;
}

std::vector<std::string> wordsOf(std::string_view line) {
    std::vector<std::string> words;
    for (const std::string_view word : splitOutside(line.substr(0, line.find(" # ")), ' ')) {
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

// The game reads a column named i and a capital (iLevel, iPrice1) as an integer, and anything else there as 0.
bool isWholeNumberColumn(std::string_view column) {
    return column.size() > 1 && column[0] == 'i' && std::isupper(static_cast<unsigned char>(column[1]));
}

// One leading minus is allowed, so -12 passes, while an empty value, a bare minus, +5 and 1.5 do
// not.
bool isWholeNumber(std::string_view value) {
    if (value.starts_with('-')) value.remove_prefix(1);
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class TableReader {
public:
    void read(std::string_view line, const std::string& where) {
        if (line.starts_with("default ")) {
            for (const std::string& word : wordsOf(line.substr(8))) {
                const size_t equals = word.find('=');
                if (equals == word.npos) fail(where, "expected column=value");
                defaults_[word.substr(0, equals)] = unquote(word.substr(equals + 1));
            }
        } else if (line.starts_with("repeat ")) {
            repeat_ = wordsOf(line.substr(7));
            if (repeat_.size() != 3) fail(where, "expected 'repeat NAME FIRST LAST'");
        } else if (line.starts_with("columns ") || columns_.empty()) {
            // The first line that is neither a default nor a repeat names the columns, even
            // without the leading word; changing them later needs it.
            columns_ = split(line.substr(0, line.find(" # ")).substr(line.starts_with("columns ") ? 8 : 0), '|');
        } else if (repeat_.empty()) {
            addRow(line, nullptr, where);
        } else {
            Scope scope;
            // Both ends count: "repeat n 1 3" makes three rows of the next row line, and a first
            // number above the last makes none. The repeat is then cleared, so it covers one line.
            for (double n = Value::fromWord(repeat_[1]).number; n <= Value::fromWord(repeat_[2]).number; ++n) {
                scope.set(repeat_[0], n);
                addRow(interpolate(line, scope, where), &scope, where);
            }
            repeat_.clear();
        }
    }

    std::vector<std::string> rows;

private:
    void addRow(std::string_view line, const Scope* scope, const std::string& where) {
        const auto values = split(line, '|');
        if (values.size() != columns_.size()) {
            fail(where, fmt::format("{} values for {} columns", values.size(), columns_.size()));
        }
        // Works on a copy, so a row's own values replace the defaults for that row alone. Being a
        // map, it puts members in order of name, not of column.
        Row row = defaults_;
        for (size_t i = 0; i < values.size(); ++i) row[std::string(trim(columns_[i]))] = unquote(values[i]);
        std::vector<std::string> members;
        for (const auto& [column, given] : row) {
            // The line's own cells were filled in before the split, but defaults were not, so they
            // get the repeat's number here.
            const std::string value = scope ? interpolate(given, *scope, where) : given;
            if (isWholeNumberColumn(column) && !isWholeNumber(value)) {
                fail(where, fmt::format("{}: '{}' is not a whole number", column, value));
            }
            members.push_back(quoteJson(column) + ":" + quoteJson(value));
        }
        rows.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }

    Row defaults_;
    std::vector<std::string> columns_, repeat_;
};

}  // namespace

std::vector<Text> readTexts(const Path& file) {
    std::vector<Text> texts;
    forEachLine(file, [&](std::string_view line, const std::string& where) {
        // Splits at the first equals sign, so the text may hold more of them.
        const size_t equals = line.find('=');
        if (equals == line.npos) fail(where, "expected 'key = text'");
        texts.push_back({unquote(line.substr(0, equals)), unquote(line.substr(equals + 1)), where});
    });
    return texts;
}

std::vector<std::string> readTable(const Path& file) {
    TableReader reader;
    forEachLine(file, [&](std::string_view line, const std::string& where) { reader.read(line, where); });
    return reader.rows;
}

}  // namespace assets
