/*
 * Sends lines to the sink or to standard error, one at a time under a mutex. It is held while the
 * sink runs, so a sink must not log or replace itself.
 */
#include "Services/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", level == LogLevel::Error ? "error: " : "", line).c_str(), stderr);
    }
}

}  // namespace engine
