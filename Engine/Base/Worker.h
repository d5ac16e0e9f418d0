#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs tasks in order on a thread of its own. It finishes those that are left before it goes.
class Worker {
public:
    void post(std::function<void()> task);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any hasTasks_;
    std::deque<std::function<void()>> tasks_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
