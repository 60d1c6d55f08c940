#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Runs jobs one after the other on a thread of its own, started by the first job. It finishes them all before it dies.
class WriteQueue {
public:
    WriteQueue() = default;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue();

    void push(std::function<void()> job);
    /// Returns when no job is left.
    void wait();

private:
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The job at the front stays there while it runs.
    std::deque<std::function<void()>> _jobs;
    bool _closing = false;
    std::thread _thread;
};

} // namespace platform
