#pragma once

#include "Prelude.h"
#include "social/events/ActivityData.h"

/// Fetches a list of an event's players from the web server, and raises `eventName` when it has it or has failed.
class GetDataHttp : public Node {
public:
    static GetDataHttp* create() { return make<GetDataHttp>(); }
    /// Keeps itself alive until the answer is handled, so that the event's counter is taken even when the owner
    /// has gone.
    void setUrlData(const std::string& url);
    /// Also takes the page's counter into the current event.
    void getActvityData(const std::string& body);

    std::string eventName;
    std::vector<ActivityPlayerData> activityPlayerData;

private:
    void onHttpRequestComplete(const HttpResponse& response);
};
