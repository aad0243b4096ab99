#pragma once

#include "engine/core/Owner.h"
#include "engine/device/Device.h"

namespace engine::http {

/// Answers in a later frame, on the main thread, and only while the owner lives.
void get(const Owner& owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done);

/// Makes a text safe as a value of a query.
std::string urlEncode(std::string_view text);

}  // namespace engine::http
