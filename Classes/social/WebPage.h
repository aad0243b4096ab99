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

    /// The address of a page such as "nowTop.jsp", with this server's name after the rest of the query.
    static std::string address(std::string_view page, std::string_view query = {});
    static WebPage parse(const std::string& body, const char* listName);

    std::optional<int> count;
    std::vector<Row> rows;
};

}  // namespace social
