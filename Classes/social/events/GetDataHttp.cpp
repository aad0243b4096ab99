#include "social/events/GetDataHttp.h"

#include "data/EventManager.h"
#include "data/GameRules.h"
#include "data/PlayerDataManager.h"
#include "social/SocialUi.h"
#include "social/WebPage.h"

void GetDataHttp::setUrlData(const std::string& url) {
    http::get(*this, {url}, [this](const HttpResponse& response) {
        if (!response.succeeded) logLine("response failed, error buffer: %s", response.error);
        getActvityData(response.body);
    });
}

void GetDataHttp::getActvityData(const std::string& body) {
    social::WebPage page = social::WebPage::parse(body, "rs");
    if (page.count) PlayerDataManager::getInstance()->activity.count = *page.count;
    activityPlayerData.clear();
    for (auto& row : page.rows) {
        if (!row.contains("playerId")) continue;  // there would be no farm to visit
        activityPlayerData.push_back({.playerIcon = social::headPicture(leadingInt(row["playerIcon"])),
                                      .playerNum = leadingInt(row["playerNum"]),
                                      .playerName = row["playerName"],
                                      .playerId = leadingInt(row["playerId"]),
                                      .chengHao = row["chengHao"]});
    }
    logLine("activityPlayerData:%d", activityPlayerData.size());
    EventManager::dispatchEvent(eventName);
}
