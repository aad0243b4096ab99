#pragma once

#include <map>
#include <string>

namespace server {

using Query = std::multimap<std::string, std::string>;
/// A value of a web request's query as a number, or 0.
int queryInt(const Query& query, const std::string& key);

struct WebReply {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
};

}  // namespace server
