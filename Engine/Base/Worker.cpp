/*
 * Queues tasks under a mutex and runs them one at a time, in the order of posting, on the worker's
 * thread.
 */
#include "Base/Worker.h"

namespace engine {

void Worker::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    hasTasks_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a request to stop, this still yields true while tasks remain, so the queue is emptied
    // first.
    while (hasTasks_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        // Others can post while the task runs, and so can the task itself.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace engine
