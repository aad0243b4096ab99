/*
 * Runs HTTP transfers side by side on libcurl's multi interface, without a thread of its own. A
 * request is only queued by get; it moves forward, and its callback runs, inside poll, which
 * therefore has to be called regularly.
 */
#include "desktop/device/CurlHttp.h"

namespace desktop {

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

CurlHttp::~CurlHttp() {
    // libcurl wants each easy handle taken out of the multi handle before either is cleaned up.
    // Callbacks of unfinished transfers are never called.
    for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_.get(), easy);
    transfers_.clear();
    multi_.reset();
    curl_global_cleanup();
}

size_t CurlHttp::receive(char* bytes, size_t, size_t count, void* data) {
    auto& transfer = *static_cast<Transfer*>(data);
    // Taking fewer bytes than offered makes curl fail the transfer. With a limit of 1000 and 900
    // held, a piece of 200 is refused whole.
    if (transfer.response.body.size() + count > transfer.maxBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

void CurlHttp::get(const engine::HttpRequest& request, std::function<void(const engine::HttpResponse&)> done) {
    CURL* easy = curl_easy_init();
    Transfer& transfer = transfers_[easy] = {decltype(Transfer::easy)(easy), request.maxBytes, {}, std::move(done)};
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Requests to this machine, such as those to a local server, bypass any proxy.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.totalSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttp::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi_.get(), easy);
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        // Read first, because removing the handle invalidates the message.
        const CURLcode result = message->data.result;
        // Taken out of the map before the callback runs, so the callback can start a new request.
        Transfer transfer = std::move(transfers_.extract(message->easy_handle).mapped());
        curl_multi_remove_handle(multi_.get(), transfer.easy.get());
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        engine::HttpResponse& response = transfer.response;
        response.status = static_cast<int>(status);
        // A 404 is a completed transfer for curl, but a failure here, with the error "status 404".
        response.succeeded = result == CURLE_OK && status / 100 == 2;
        if (!response.succeeded)
            response.error = result != CURLE_OK ? curl_easy_strerror(result) : "status " + std::to_string(status);
        transfer.done(response);
    }
}

}  // namespace desktop
