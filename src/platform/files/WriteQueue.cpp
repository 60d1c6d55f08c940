/*
 * Feeds jobs from callers to one worker thread through a deque guarded by `_mutex`. The worker
 * keeps a job at the front while it runs the work and the answers, both without the lock, and
 * removes it afterwards, so an empty deque means that nothing is pending. One condition variable
 * wakes both the worker and those in `wait`, hence `notify_all`.
 */
#include "platform/files/WriteQueue.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {

WriteQueue::~WriteQueue()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void WriteQueue::push(std::string file, Work work, Answer answer)
{
    std::unique_lock lock(_mutex);
    // The front job may already be on the disk: only those behind it can still be replaced.
    const auto waiting =
        std::find_if(_jobs.begin() + (_running ? 1 : 0), _jobs.end(), [&](const Job& job) { return job.file == file; });
    if (waiting != _jobs.end()) {
        // The job keeps its turn: with A running and B and C waiting, a new B is still written
        // before C.
        waiting->work = std::move(work);
        if (answer)
            waiting->answers.push_back(std::move(answer));
        return;
    }
    if (_jobs.size() >= MAX_JOBS) {
        // The answer is the caller's code and must not run under the lock.
        lock.unlock();
        if (answer)
            answer(Error{fmt::format("Cannot write {}: too many writes are waiting for the disk", file)});
        return;
    }
    Job job{std::move(file), std::move(work), {}};
    if (answer)
        job.answers.push_back(std::move(answer));
    _jobs.push_back(std::move(job));
    if (!_thread.joinable())
        _thread = std::thread(&WriteQueue::run, this);
    _changed.notify_all();
}

void WriteQueue::wait()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void WriteQueue::run()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
        // Closing alone does not end the thread: the jobs left are run first.
        if (_jobs.empty())
            return;
        _running = true;
        const Work work = _jobs.front().work;
        lock.unlock();
        const Result<> outcome = work();
        lock.lock();
        const std::vector<Answer> answers = std::move(_jobs.front().answers);
        lock.unlock();
        // Before the job leaves, so that whoever waits for the queue finds every answer given.
        for (const Answer& answer : answers)
            answer(outcome);
        lock.lock();
        _jobs.pop_front();
        _running = false;
        _changed.notify_all();
    }
}

} // namespace platform
