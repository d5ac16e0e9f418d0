#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Services/Java.h"

// Notes each call as "method" or "method(argument)".
class RecordingJava : public engine::JavaSide {
public:
    void callStatic(const engine::JavaCall& call) override {
        calls_.push_back(call.argument ? call.method + '(' + *call.argument + ')' : call.method);
    }

    // The calls since the last time, oldest first.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

private:
    std::vector<std::string> calls_;
};
