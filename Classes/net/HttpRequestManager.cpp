/*
 * Empties the world rankings, then fills them from web pages, one request per list. The handler of
 * each page stores its list and asks for the next kind, so the lists arrive in order. A failed
 * request, or a page whose kind is out of range, ends the chain.
 */
#include "net/HttpRequestManager.h"

#include <rapidjson/document.h>

#include "app/HostSettings.h"
#include "component/CommonTools.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "net/MessageId.h"

namespace {

constexpr int kNotRanked = -1;
constexpr int kUnrankedPlace = 99999;

// Returns a reference, so a missing member or a value that is no object yields one shared null. A
// page that did not parse then reads as empty texts.
const rapidjson::Value& memberOf(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value kNull;
    return object.IsObject() && object.HasMember(name) ? object[name] : kNull;
}

std::string textOf(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value& member = memberOf(object, name);
    return member.IsString() ? member.GetString() : "";
}

PaiHangData readLine(const rapidjson::Value& line) {
    const auto number = [&line](const char* name) { return leadingInt(textOf(line, name)); };
    return {number("index"), textOf(line, "playerName"), number("level"), number("point"), number("id")};
}

}  // namespace

HttpRequestManager* HttpRequestManager::getInstance() {
    static HttpRequestManager instance;
    return &instance;
}

void HttpRequestManager::requestRankingResource() {
    PlayerDataManager::getInstance()->clearRankingData();
    requestRanking(1);
}

void HttpRequestManager::requestRanking(int kind) {
    config_.callback = [this](const std::string& body) { rankingRequestOver(body); };
    config_.loadHttpConfig(format("http://%s:%d/gm/gameRank.jsp?pid=%d&sqlk=%d&server=%s&%d", hosts::webHost(),
                                  kWebPort, PlayerDataManager::getInstance()->playerId, kind,
                                  http::urlEncode(hosts::shortName(PlayerDataManager::serverName)),
                                  CommonTools::getTimerS()));
}

void HttpRequestManager::rankingRequestOver(const std::string& body) {
    auto* player = PlayerDataManager::getInstance();
    rapidjson::Document page;
    // The iterative parser keeps deep nesting in the body from using up the call stack.
    page.Parse<rapidjson::kParseIterativeFlag>(body.c_str());
    const int kind = leadingInt(textOf(page, "pkey"));
    const int kinds = static_cast<int>(player->worldRankings.size());
    // The kind comes from the page and becomes an index below, so it is checked first: kinds count
    // from 1, and kind 3 fills worldRankings[2].
    if (kind < 1 || kind > kinds) return;

    PaiHangData own = readLine(memberOf(page, "self"));
    // A place of -1 becomes 99999 with the local name and level and 0 points; only the id is kept
    // from the page.
    if (own.place == kNotRanked) own = {kUnrankedPlace, player->playerName, player->level, 0, own.playerId};
    // The page replaces its list: the server's own ranking message may have filled it since the lists were
    // emptied, and appending would show every player twice.
    std::vector<PaiHangData>& ranking = player->worldRankings[kind - 1] = {own};
    if (const rapidjson::Value& top = memberOf(page, "top"); top.IsArray()) {
        for (const rapidjson::Value& line : top.GetArray()) ranking.push_back(readLine(line));
    }

    if (kind < kinds) return requestRanking(kind + 1);
    player->rankingLoaded = false;
    logLine("Ranking data request over!!!!");
}
