#pragma once

#include <chrono>
#include <thread>

// Waits in real time for another thread or process. The limit is generous, since only a failing test reaches it.
template <class Condition>
bool eventually(Condition holds) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
