#pragma once

#include "platform/core/Result.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// Runs jobs one after the other on a thread of its own, started by the first job. It finishes them all before it dies.
/// Its length is bounded, and its caller never waits for room: a job for a file whose earlier job still waits takes
/// that one's place (the newest bytes win, both callers hear how they went), and a job beyond the bound is answered as
/// failed at once. A slow disk so costs nothing but the writes that could not be kept.
class WriteQueue {
public:
    static constexpr std::size_t MAX_JOBS = 16;
    using Work = std::function<Result<>()>;
    /// Runs on the queue's thread, or on the caller's for a job that is refused.
    using Answer = std::function<void(const Result<>&)>;

    WriteQueue() = default;
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;
    ~WriteQueue();

    /// `file` names what `work` replaces. Must not be called from a job.
    void push(std::string file, Work work, Answer answer);
    /// Returns when no job is left.
    void wait();

private:
    struct Job {
        std::string file;
        Work work;
        std::vector<Answer> answers;
    };

    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The job at the front stays there while it runs.
    std::deque<Job> _jobs;
    bool _running = false;
    bool _closing = false;
    std::thread _thread;
};

} // namespace platform
