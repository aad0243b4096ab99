/*
 * Requests an event page, turns its rows into players and raises eventName once they are stored.
 * Set eventName before the request, and read activityPlayerData when the event comes.
 */
#include "social/events/GetDataHttp.h"

#include "data/EventManager.h"
#include "data/PlayerDataManager.h"
#include "data/TextFields.h"
#include "social/SocialUi.h"
#include "social/WebPage.h"

namespace {
constexpr char kRequestTag[] = "GET test";
}  // namespace

void GetDataHttp::setUrlData(const std::string& url) {
    http::get(*PlayerDataManager::getInstance(), {url},
              [self = Ref<GetDataHttp>(this)](const HttpResponse& response) { self->onHttpRequestComplete(response); });
}

void GetDataHttp::onHttpRequestComplete(const HttpResponse& response) {
    logLine("%s completed", kRequestTag);
    // A negative status ends here, with the list unchanged and no event raised.
    if (response.status < 0) return;
    logLine("%s", response.body);
    getActvityData(response.body);
    // The body has been read by now whatever this flag says; a failed response just adds log
    // lines.
    if (response.succeeded) return;
    logLine("response failed");
    logLine("error buffer: %s", response.error);
}

void GetDataHttp::getActvityData(const std::string& body) {
    social::WebPage page = social::WebPage::parse(body, "rs");
    // A page without a counter leaves the shared count as it is.
    if (page.count) PlayerDataManager::getInstance()->activity.count = *page.count;
    // Emptied first, so a second request replaces the rows and does not append to them.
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
