/*
 * Sends requests through the device's transport and drops the answers whose owner has died.
 */
#include "engine/device/Http.h"

#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Immortal.h"

namespace engine::http {

void get(const Owner& owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
    // Holds the shared life flag instead of the owner, so it can be tested after the owner's
    // death.
    const auto answer = [life = owner.life(), done = std::move(done)](const HttpResponse& response) {
        if (*life) done(response);
    };
    if (device().http) return device().http->get(request, answer);
    // Waiting for a scheduler step keeps `done` from running inside this call.
    immortal<Owner, HttpRequest>().after(0, [answer] { answer({.error = "no network"}); });
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Other bytes are escaped one by one: a space becomes %20.
        const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : format("%%%02X", c);
    }
    return encoded;
}

}  // namespace engine::http
