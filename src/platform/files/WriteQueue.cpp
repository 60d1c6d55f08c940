#include "platform/files/WriteQueue.h"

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

void WriteQueue::push(std::function<void()> job)
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.size() < MAX_JOBS; });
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
        if (_jobs.empty())
            return;
        const std::function<void()>& job = _jobs.front();
        lock.unlock();
        job();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace platform
