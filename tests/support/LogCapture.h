/*
 * Copies the engine's log lines into lists that a test can inspect, with errors in both.
 */
#pragma once

#include <string>
#include <vector>

#include "Services/Log.h"

// Takes the log for as long as it lives.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink keeps this object's address, so copying is ruled out.
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink({}); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
