#include "net/HttpConfig.h"

bool checkHttpResponse(const HttpResponse& response) {
    logLine("response code: %d", response.status);
    if (!response.succeeded) logLine("response failed: %s", response.error);
    return response.succeeded;
}

bool HttpConfig::loadHttpConfig(const std::string& address) {
    if (busy_) return false;
    busy_ = true;
    logLine("request url:%s", address);
    http::get(*this, {address}, [this](const HttpResponse& response) { loadOver(response); });
    return true;
}

void HttpConfig::loadOver(const HttpResponse& response) {
    busy_ = false;
    if (!checkHttpResponse(response) || !callback) return;
    const auto deliver = callback;  // it may replace itself
    deliver(response.body);
}
