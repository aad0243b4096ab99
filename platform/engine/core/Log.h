#pragma once

#include <functional>

#include "engine/core/Format.h"

namespace engine {

enum class LogKind { Debug, Warning, Missing };

/// Where the log goes. Without a sink, warnings and missing content go to stderr and the rest nowhere.
void setLogSink(std::function<void(LogKind, std::string_view)> sink);
void writeLog(LogKind kind, std::string_view line);

/// A diagnostic line in printf style. Any thread may log.
template <class... Args>
void logLine(std::string_view pattern, const Args&... arguments) {
    writeLog(LogKind::Debug, format(pattern, arguments...));
}

/// Says "missing: NAME", once a name, of a picture, clip, sound or text that should be shown or played.
void reportMissing(std::string_view name);

}  // namespace engine
