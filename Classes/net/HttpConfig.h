#pragma once

#include "Prelude.h"

/// Fetches one web page at a time.
class HttpConfig : public Owner {
public:
    HttpConfig() = default;
    ~HttpConfig() override;

    /// False, and nothing is sent, while a page is still on its way.
    bool loadHttpConfig(const std::string& address);

    std::function<void(const std::string& body)> callback;

private:
    void loadOver(const HttpResponse& response);

    bool busy_ = false;
};

/// Logs how a request ended, with its tag when it has one; true when it succeeded.
bool checkHttpResponse(const HttpResponse& response, std::string_view tag = {});
