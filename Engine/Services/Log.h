// The log goes to standard error, a line at a time, unless a sink takes it. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// An empty sink restores standard error.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, std::string_view line);

template <class... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace engine
