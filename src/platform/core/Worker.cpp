/*
 * Runs a program on an event loop of its own, on a new thread or, under a virtual clock, on the
 * caller's. The first task posted makes the program and posts the notice back to the parent; with
 * a thread, a last one asks the loop to quit.
 */
#include "platform/core/Worker.h"

#include <thread>

namespace platform {

struct Worker::State {
    std::unique_ptr<EventLoop> loop;
    std::shared_ptr<void> program;
    std::thread thread;

    void end()
    {
        // The program was given the loop by reference, so it goes first.
        program.reset();
        loop.reset();
    }
};

Worker::Worker(EventLoop& parent, std::uint64_t seed, Entry entry) : _state(std::make_unique<State>())
{
    State& state = *_state;
    VirtualClock* clock = parent.virtual_clock();
    state.loop = clock ? std::make_unique<EventLoop>(*clock, seed) : std::make_unique<EventLoop>(seed);

    auto notice = guarded(*this, [this] {
        if (_state)
            emit(WorkerEvent::RUNNING);
    });
    state.loop->poster().post([&state, entry = std::move(entry), toParent = parent.poster(), notice] {
        state.program = entry(*state.loop);
        toParent.post(notice);
    });

    if (!clock) {
        state.thread = std::thread([&state] {
            state.loop->run();
            state.end();
        });
    }
}

Worker::~Worker()
{
    stop();
}

void Worker::stop()
{
    // Taking the state out makes a second call return at once and silences a notice still on its
    // way.
    const auto state = std::move(_state);
    if (!state)
        return;
    if (state->thread.joinable()) {
        EventLoop& loop = *state->loop;
        loop.poster().post([&loop] { loop.quit(); });
        state->thread.join();
    } else {
        state->loop->run_pending();
        state->end();
    }
}

} // namespace platform
