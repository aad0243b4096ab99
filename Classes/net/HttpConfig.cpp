/*
 * Runs one page request at a time and logs how it ended. A successful body goes on to the
 * callback; a failed request ends here, so a chain of requests built on it stops.
 */
#include "net/HttpConfig.h"

bool checkHttpResponse(const HttpResponse& response, std::string_view tag) {
    if (!tag.empty()) logLine("%s completed", tag);
    logLine("response code: %ld", response.status);
    if (response.succeeded) return true;
    logLine("response failed");
    logLine("error buffer: %s", response.error);
    return false;
}

HttpConfig::~HttpConfig() { logLine("HttpConfig::~HttpConfig"); }

bool HttpConfig::loadHttpConfig(const std::string& address) {
    if (busy_) return false;
    busy_ = true;
    logLine("request url:%s", address);
    http::get(*this, {address}, [this](const HttpResponse& response) { loadOver(response); });
    return true;
}

void HttpConfig::loadOver(const HttpResponse& response) {
    // Cleared before the callback runs, so that the callback can start the next request from
    // inside itself.
    busy_ = false;
    if (!checkHttpResponse(response) || !callback) return;
    const auto deliver = callback;  // it may replace itself
    deliver(response.body);
}
