/*
 * Builds addresses for the activity web server and turns its JSON replies into plain text rows.
 * Malformed input gives a page without rows instead of an error.
 */
#include "social/WebPage.h"

#include <rapidjson/document.h>

#include "app/HostSettings.h"
#include "data/PlayerDataManager.h"
#include "net/MessageId.h"

namespace social {

std::string WebPage::address(std::string_view pathAndQuery) {
    return format("http://%s:%d%s", hosts::webHost(), kWebPort, pathAndQuery);
}

std::string WebPage::serverName() { return http::urlEncode(PlayerDataManager::getInstance()->serverShortName); }

WebPage WebPage::parse(const std::string& body, const char* listName) {
    rapidjson::Document json;
    // The iterative parser keeps deeply nested input from using up the call stack.
    json.Parse<rapidjson::kParseIterativeFlag>(body.c_str());
    WebPage page;
    if (json.HasParseError() || !json.IsObject()) return page;
    // The count is read before the list is checked, so a page without the list can still carry
    // one.
    if (json.HasMember("count") && json["count"].IsInt()) page.count = json["count"].GetInt();
    if (!json.HasMember(listName) || !json[listName].IsArray()) return page;

    for (const auto& element : json[listName].GetArray()) {
        if (!element.IsObject()) continue;
        Row& row = page.rows.emplace_back();
        for (const auto& member : element.GetObject()) {
            // Members of other types are left out: {"a":"x","b":2} becomes a row with only "a".
            if (member.value.IsString()) row[member.name.GetString()] = member.value.GetString();
        }
    }
    return page;
}

}  // namespace social
