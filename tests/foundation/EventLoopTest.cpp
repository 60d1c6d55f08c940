/*
 * Checks the event loop and what runs on it: timers, posted work, events, channels and workers.
 * Most timer tests use the Loop fixture, whose virtual clock moves only when a test advances or
 * settles it, so exact times can be expected. Callbacks usually append a mark to a trace string,
 * and the final string proves both what ran and in which order. Many tests destroy an owner, a
 * source or a timer in the middle of a call, since callbacks are tied to the life of an owner
 * object.
 */
#include "platform/core/EventLoop.h"
#include "platform/core/Arena.h"
#include "platform/core/Channel.h"
#include "platform/core/SharedBytes.h"
#include "platform/core/Timer.h"
#include "platform/core/VirtualClock.h"
#include "platform/core/Worker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace platform;
using testing::ElementsAre;

namespace {

struct Ping {
    static constexpr EventType<Ping> PING{"ping"};
    static constexpr EventType<Ping> PONG{"pong"};

    int value = 0;
};

struct Counter : Object {
    int total = 0;

    void add(const Ping& ping) { total += ping.value; }
    void add_hundred() { total += 100; }
};

// The order of the members matters: the loop is built on the clock, and members are destroyed in
// reverse, so the owner goes before the loop it has callbacks on.
struct Loop : testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    Object owner;
    std::string trace;

    Timer::Callback note(char mark)
    {
        return [this, mark] { trace += mark; };
    }
};

TEST_F(Loop, TimersTickInStartOrderAndCompleteAfterTheLastTick)
{
    Timer a(loop, owner, 50, 0, note('a'));
    Timer b(loop, owner, 100, 2, note('b'));
    b.on_complete(note('!'));
    b.start();
    a.start();
    // The ticks are a at 50, b and a at 100, a at 150, b, its completion and a at 200, and a at
    // 250. Where both are due together b goes first, because it was started first, although a had
    // been queued again more recently.
    clock.advance(250);
    EXPECT_EQ(trace, "abaab!aa");
    EXPECT_FALSE(b.running());
}

TEST_F(Loop, AStoppedTimerKeepsItsTicksAndRunsAWholePeriodAgain)
{
    Timer timer(loop, owner, 100, 3);
    timer.start();
    clock.advance(90);
    timer.start();
    clock.advance(100);
    EXPECT_EQ(timer.ticks(), 1);

    timer.stop();
    clock.advance(1000);
    timer.start();
    // One millisecond short of a whole period: nothing of the time run before stop() is credited.
    clock.advance(99);
    EXPECT_EQ(timer.ticks(), 1);
    // Count and period may change while the timer runs. The tick made before the stop still
    // counts, so four more reach 5 and the timer ends there, although 1000 ms would have room for
    // far more.
    timer.set_count(5);
    timer.set_period(10);
    clock.advance(1000);
    EXPECT_EQ(timer.ticks(), 5);
}

TEST_F(Loop, APeriodOfNothingCannotSpinTheLoop)
{
    // Ten ticks in 10 ms show that zero, negative and NaN periods all run as 1 ms. NaN needs care
    // of its own, because every ordered comparison with it is false.
    for (const double period : {0.0, -5.0, std::nan("")}) {
        Timer timer(loop, owner, period);
        timer.start();
        clock.advance(10);
        EXPECT_EQ(timer.ticks(), 10);
    }
}

TEST_F(Loop, TimersThatRestartOneAnotherKeepTheirTimesAndTheirStartOrder)
{
    // The defaulted comparison goes through the members in the order they are declared, so due
    // must stay before order: time decides, and the start number only breaks ties.
    struct Expected {
        double due;
        int order;
        auto operator<=>(const Expected&) const = default;
    };
    struct Case {
        std::size_t timers;
        std::size_t periods;
        double spacing;
        int starts;
    };
    // A few periods; more periods than have queues of their own; enough long ones stopped that the dead are swept.
    for (const Case& test : {Case{40, 5, 1, 1000}, Case{200, 50, 1, 2000}, Case{2000, 50, 7, 10000}}) {
        std::vector<std::unique_ptr<Timer>> timers;
        std::vector<Expected> expected(test.timers);
        int starts = 0;
        // Keeps a model beside the real timers. Each restart notes the new due time and takes the
        // next start number, so a restarted timer goes behind others due at the same moment.
        const auto restart = [&](std::size_t i) {
            timers[i]->restart();
            expected[i] = {loop.now() + timers[i]->period(), starts++};
        };
        for (std::size_t i = 0; i < test.timers; ++i) {
            const double period = 1 + static_cast<double>(i % test.periods) * test.spacing;
            // A tick must belong to the smallest entry of the model. The timer then queues itself
            // for another period, so its due time grows but its start number stays. Only after
            // that is a random timer restarted, which may be this very one. The index is captured
            // by value because the loop variable changes.
            timers.push_back(std::make_unique<Timer>(loop, owner, period, 0, [&, i] {
                ASSERT_EQ(expected[i].due, loop.now());
                ASSERT_TRUE(expected[i] == std::ranges::min(expected));
                expected[i].due += timers[i]->period();
                restart(loop.random().index(test.timers));
            }));
            restart(i);
        }
        clock.advance(200);
        // Guards against a run that passes because hardly anything ticked.
        EXPECT_GT(starts, test.starts);
    }
}

TEST_F(Loop, ManyTimersFireInTimeOrderWhateverIsStopped)
{
    std::vector<double> times;
    std::vector<std::unique_ptr<Timer>> timers;
    for (int i = 0; i < 300; ++i) {
        const double period = 1 + std::floor(loop.random().next() * 500);
        // Each timer is started at time zero, so at its single tick the clock must show exactly
        // its period. That also proves the order, as the clock does not run backwards.
        timers.push_back(std::make_unique<Timer>(loop, owner, period, 1, [&, period] {
            EXPECT_EQ(loop.now(), period);
            times.push_back(period);
        }));
        timers.back()->start();
    }
    // Destroys timers 0, 3, 6 up to 297 while they are running, 100 in all, which leaves 200 to
    // tick.
    for (int i = 0; i < 300; i += 3)
        timers[i].reset();
    clock.advance(501);
    EXPECT_EQ(times.size(), 200U);
}

TEST_F(Loop, ThingsMayDieInsideTheirOwnCallbacks)
{
    struct Mortal : EventDispatcher {
        std::unique_ptr<Timer> timer;
        std::string lastWords = "readable after its last owner let go";
    };
    auto mortal = std::make_shared<Mortal>();
    const std::weak_ptr<Mortal> weak = mortal;
    // Captures a plain pointer, because a shared one would keep the object alive through its own
    // timer. The callback drops the last owner and then the timer it is running in, yet goes on to
    // use self and its captures, so both must outlast the call. The completion mark must not
    // follow, as its timer is gone.
    mortal->timer = std::make_unique<Timer>(loop, *mortal, 10, 1, [&, self = mortal.get()] {
        mortal.reset();
        self->timer.reset();
        trace = self->lastWords;
    });
    mortal->timer->on_complete(note('!'));
    mortal->timer->start();
    clock.advance(10);
    EXPECT_EQ(trace, "readable after its last owner let go");
    EXPECT_TRUE(weak.expired());
}

TEST_F(Loop, RetainedThingsLastToTheEndOfTheTurnAndPostedWorkDiesWithItsOwner)
{
    std::weak_ptr<int> weak;
    auto gone = std::make_unique<Object>();
    // The value has no owner but the loop once it is handed over. It is still there later in the
    // same job and gone by the next one, so each posted job counts as a turn of its own. The job
    // posted for the dead owner leaves no 'x'.
    loop.post(owner, [&] {
        auto value = std::make_shared<int>();
        weak = value;
        loop.retain(std::move(value));
        trace += weak.expired() ? '-' : '+';
    });
    loop.post(owner, [&] { trace += weak.expired() ? '-' : '+'; });
    loop.post(*gone, note('x'));
    gone.reset();
    clock.settle();
    EXPECT_EQ(trace, "+-");
}

TEST(RealLoop, ALateTickIsNotReplayed)
{
    EventLoop loop;
    Timer timer(loop, loop, 2);
    timer.start();
    // About fifteen periods of 2 ms pass while the loop is not run. They must come to a single
    // tick and not a burst.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    loop.run_pending();
    EXPECT_EQ(timer.ticks(), 1);
}

TEST(Events, AMethodIsAttachedOnceAndLeavesWithItsOwner)
{
    EventDispatcher source;
    auto counter = std::make_unique<Counter>();
    source.on(Ping::PING, *counter, &Counter::add);
    source.on(Ping::PING, *counter, &Counter::add);
    source.on(Ping::PING, *counter, &Counter::add_hundred);
    // Adds 1 and 100. After add_hundred is detached the next event adds 2, which makes 103; had
    // the second on() attached add again, the total would be 106.
    source.emit(Ping::PING, {1});
    source.emit(Ping::PONG, {1});
    source.off(Ping::PING, *counter, &Counter::add_hundred);
    source.emit(Ping::PING, {2});
    EXPECT_EQ(counter->total, 103);

    counter.reset();
    EXPECT_FALSE(source.has_listener(Ping::PING));
    source.emit(Ping::PING);
}

TEST(Events, ListenersComeAndGoDuringADispatchAndTheSourceMayDie)
{
    // Also with the listeners in an arena that nothing else holds.
    for (const bool inArena : {false, true}) {
        auto source = inArena ? std::make_unique<EventDispatcher>(std::make_shared<Arena>())
                              : std::make_unique<EventDispatcher>();
        Object first;
        Object second;
        Object third;
        std::string trace;
        // The first event reaches this listener alone: it removes itself and the second, and the
        // two it adds wait for the next event. Then the '3' listener destroys the source and still
        // writes its mark, so a running listener must outlive its source, and '4' is no longer
        // called.
        source->on(Ping::PING, first, [&] {
            trace += '1';
            source->off(first);
            source->off(second);
            source->on(Ping::PING, third, [&] {
                source.reset();
                trace += '3';
            });
            source->on(Ping::PING, third, [&] { trace += '4'; });
        });
        source->on(Ping::PING, second, [&] { trace += '2'; });
        source->emit(Ping::PING);
        EXPECT_EQ(trace, "1");
        source->emit(Ping::PING);
        EXPECT_EQ(trace, "13");
    }
}

TEST(Events, ParentsHearWhatTheirMembersRaiseFirstTheHighestFirst)
{
    EventDispatcher top;
    EventDispatcher crowd;
    auto member = std::make_shared<EventDispatcher>();
    crowd.set_event_parent(&top);
    member->set_event_parent(&crowd);
    Object owner;
    std::string trace;
    member->on(Ping::PING, owner, [&] { trace += 'm'; });
    crowd.on(Ping::PING, owner, [&] { trace += 'c'; });
    top.on(Ping::PING, owner, [&](const Ping& ping) {
        trace += 't';
        if (ping.value == 1) {
            // It leaves the crowd and dies, yet its own listeners still hear what it raised.
            member->set_event_parent(nullptr);
            member.reset();
        }
    });
    // The event goes from the top down, giving "tcm", and one raised by the crowd gives "tc"
    // without reaching its member. PONG has no listener anywhere and adds nothing.
    member->emit(Ping::PING);
    crowd.emit(Ping::PING);
    member->emit(Ping::PONG);
    EXPECT_EQ(trace, "tcmtc");

    const std::weak_ptr<EventDispatcher> gone = member;
    // The listener at the top empties member during the call, so the event is raised through a
    // plain pointer; the dispatcher must keep itself alive until emit() is done.
    auto* raw = member.get();
    trace.clear();
    raw->emit(Ping::PING, {1});
    EXPECT_EQ(trace, "tcm");
    EXPECT_TRUE(gone.expired());
    crowd.emit(Ping::PING);
    EXPECT_EQ(trace, "tcmtc");
}

TEST_F(Loop, ChannelsKeepOneOrderAndHoldWhatComesBeforeTheirHandler)
{
    MessageQueue queue;
    const Channel<std::string> words("words", queue);
    const Channel<int> numbers("numbers", queue);
    const Channel<int> late("late", queue);
    // Three channels share one queue, so the letters and numbers come out in the order they were
    // sent, across channels. The 9 has no handler when its turn comes; it waits without holding up
    // the "b" behind it, and is still delivered when the queue closes right after its handler
    // arrives.
    words.send("a");
    late.send(9);
    numbers.send(1);
    words.send("b");
    words.receive(owner, [&](const std::string& word) { trace += word; });
    numbers.receive(owner, [&](int number) { trace += std::to_string(number); });
    queue.open(loop);
    clock.settle();
    late.receive(owner, [&](int number) { trace += std::to_string(number); });
    queue.close();
    words.send("dropped");
    clock.settle();
    EXPECT_EQ(trace, "a1b9");
}

TEST(WorkerThreads, AWorkerAnswersAndItsProgramDiesOnItsOwnThread)
{
    // These are declared before the worker, and so destroyed after it, because its thread uses
    // them through references.
    MessageQueue there;
    MessageQueue back;
    const Channel<int> question("question", there);
    const Channel<int> answer("answer", back);
    std::mutex mutex;
    SharedBytes records;
    std::thread::id diedOn;

    EventLoop loop;
    std::vector<int> heard;
    answer.receive(loop, [&](int value) { heard.push_back(value); });
    back.open(loop);
    // Sent before there is a thread to hear it; the message waits in the queue until the worker
    // opens it.
    question.send(1);

    Worker worker(loop, 1, [&](EventLoop& own) {
        question.receive(own, [&](int value) {
            records.append(SharedBytes::Lock(mutex)).write_i32(value);
            answer.send(value * 10);
        });
        there.open(own);
        // A shared pointer to null still runs its deleter, so this stands in for a program whose
        // only act is to note the thread it dies on.
        return std::shared_ptr<void>(nullptr, [&](void*) { diedOn = std::this_thread::get_id(); });
    });
    worker.on(WorkerEvent::RUNNING, loop, [&] { question.send(2); });
    ASSERT_TRUE(loop.run_until([&] { return heard.size() == 2; }, 10'000));
    // Has to come before diedOn is read: that variable has no lock, and the worker's thread writes
    // it.
    worker.stop();

    EXPECT_THAT(heard, ElementsAre(10, 20));
    EXPECT_EQ(records.take(SharedBytes::Lock(mutex)).count, 2);
    EXPECT_NE(diedOn, std::thread::id());
    EXPECT_NE(diedOn, std::this_thread::get_id());
}

} // namespace
