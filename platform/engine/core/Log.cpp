/*
 * Passes log lines to a replaceable sink, or to stderr without one, with a single lock round the
 * sink and the set of names already reported.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::function<void(LogKind, std::string_view)> sink;
    std::set<std::string, std::less<>> reported;
};

}  // namespace

void setLogSink(std::function<void(LogKind, std::string_view)> sink) {
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
    // A new sink hears of each missing thing afresh.
    state.reported.clear();
}

void writeLog(LogKind kind, std::string_view line) {
    auto& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    if (kind == LogKind::Missing && !state.reported.emplace(line).second) return;
    if (state.sink) {
        // The sink runs under the lock, which is not recursive, so it must not log or replace the
        // sink itself.
        state.sink(kind, line);
    } else if (kind != LogKind::Debug) {
        // A string_view need not end in a null, so the precision bounds the print.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void reportMissing(std::string_view name) { writeLog(LogKind::Missing, format("missing: %s", name)); }

}  // namespace engine
