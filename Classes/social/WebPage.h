#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

/// What the game reads of a JSON page of the activity web server. A page that is anything else is empty.
struct WebPage {
    using Row = std::map<std::string, std::string>;  // the members that are texts

    /// The whole address of a path and query on the activity web server.
    static std::string address(std::string_view pathAndQuery);
    /// This game server's name, as the pages' queries carry it.
    static std::string serverName();
    static WebPage parse(const std::string& body, const char* listName);

    std::optional<int> count;
    std::vector<Row> rows;
};

}  // namespace social
