#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Runs jobs one after the other on a thread of its own, started by the first job. It finishes them all before it dies.
/// Its length is bounded: a job asked for while it is full waits for room, so a slow disk slows its writer down
/// instead of piling up copies of what is to be written.
class WriteQueue {
public:
    static constexpr std::size_t MAX_JOBS = 16;

    WriteQueue() = default;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue();

    /// Must not be called from a job.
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
