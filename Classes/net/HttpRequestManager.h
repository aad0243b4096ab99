#pragma once

#include "net/HttpConfig.h"

/// Fetches the three world rankings, one after the other.
class HttpRequestManager {
public:
    static HttpRequestManager* getInstance();

    void requestRankingResource();
    void rankingRequestOver(const std::string& body);

private:
    void requestRanking(int kind);

    HttpConfig config_;
};
