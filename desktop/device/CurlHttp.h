/*
 * Declares an HTTP transport that holds its unfinished requests in a map and moves them on when
 * polled.
 */
#pragma once

#include <curl/curl.h>

#include <map>

#include "desktop/device/Sdl.h"

namespace desktop {

class CurlHttp : public engine::HttpTransport {
public:
    CurlHttp();
    ~CurlHttp() override;
    void get(const engine::HttpRequest& request, std::function<void(const engine::HttpResponse&)> done) override;
    void poll() override;
    bool isBusy() const { return !transfers_.empty(); }

private:
    struct Transfer {
        Handle<CURL, curl_easy_cleanup> easy;
        size_t maxBytes = 0;
        engine::HttpResponse response;
        std::function<void(const engine::HttpResponse&)> done;
    };
    static size_t receive(char* bytes, size_t, size_t count, void* transfer);

    Handle<CURLM, curl_multi_cleanup> multi_;
    // curl keeps a pointer to each Transfer while it runs; a map's entries stay in place when
    // others come and go.
    std::map<CURL*, Transfer> transfers_;
};

}  // namespace desktop
