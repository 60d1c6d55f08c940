/*
 * Animates properties of a display object, and any other numbers, over time. A `Tween` is a
 * handle: its copies share one `State`, so the building calls, the controls and `advance` all act
 * on the same animation. A step adds to the time, records the starting values once the delay is
 * over, turns time into eased progress, writes the values and then runs the callbacks. Setters and
 * callbacks may stop the tween or end its target's life, so `running` is asked again between these
 * stages.
 */
#include "platform/display/Tween.h"

#include "platform/display/Animator.h"
#include "platform/display/DisplayObject.h"

#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Indexes `PROPERTIES` and `State::properties`, so the order here must match the rows below, and
// `PROPERTY_COUNT` must stay last.
enum Property { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA, PROPERTY_COUNT };

struct Accessors {
    double (DisplayObject::*get)() const;
    void (*set)(DisplayObject&, double);
};

// Scale is set for both axes at once, so each scale row passes on the other axis as it stands;
// this lets the two be animated independently.
constexpr std::array<Accessors, PROPERTY_COUNT> PROPERTIES{{
    {&DisplayObject::x, [](DisplayObject& object, double value) { object.set_x(value); }},
    {&DisplayObject::y, [](DisplayObject& object, double value) { object.set_y(value); }},
    {&DisplayObject::scale_x, [](DisplayObject& object, double value) { object.set_scale(value, object.scale_y()); }},
    {&DisplayObject::scale_y, [](DisplayObject& object, double value) { object.set_scale(object.scale_x(), value); }},
    {&DisplayObject::rotation, [](DisplayObject& object, double value) { object.set_rotation(value); }},
    {&DisplayObject::alpha, [](DisplayObject& object, double value) { object.set_alpha(value); }},
}};

struct Span {
    double from = 0;
    double to = 0;
};

} // namespace

struct Tween::State {
    Object::Watch target;
    Object::Watch owner;
    // A bare pointer to the target, null when that is no display object. It may be followed only
    // while `target` is alive.
    DisplayObject* displayed;
    double duration;
    Easing easing;

    std::array<std::optional<Span>, PROPERTY_COUNT> properties;
    std::vector<std::pair<Span, std::function<void(double)>>> numbers;
    Callback onUpdate;
    Callback onComplete;
    int runs = 1;
    bool yoyo = false;
    bool rounded = false;

    /// Negative during the delay.
    double time = 0;
    double progress = 0;
    bool begun = false;
    bool paused = false;
    bool ended = false;

    // Runs once, at the first step after the delay, so whatever moved the object in the meantime
    // is part of the starting values.
    void begin()
    {
        begun = true;
        for (int i = 0; i < PROPERTY_COUNT; ++i) {
            if (properties[i])
                properties[i]->from = (displayed->*PROPERTIES[i].get)();
        }
    }

    /// Brings `progress` up to `time` and tells whether the last run is over.
    bool follow_time()
    {
        // The tolerance lets a step that falls short by a rounding error still finish. Being
        // negated, the test also ends a tween whose time is not a number. A duration of zero
        // finishes at the first step, unless it repeats forever.
        const bool finished = runs != FOREVER && !(time + Animator::TIME_TOLERANCE < duration * runs);
        const double runsDone = duration > 0 ? time / duration : 0;
        // The end is set outright rather than computed: with 3 runs of 2 seconds, time 6 would
        // floor to run 3 at fraction 0, the start of a run that does not exist. Instead it is run
        // 2 at fraction 1.
        const double run = finished ? runs - 1 : std::floor(runsDone);
        const double fraction = finished ? 1 : runsDone - run;
        // With runs of 2 seconds, time 2.5 is run 1 at fraction 0.25; going backwards, it is eased
        // at 0.75.
        const bool backwards = yoyo && std::fmod(run, 2) == 1;
        progress = ease(easing, backwards ? 1 - fraction : fraction);
        return finished;
    }

    double value(const Span& span) const
    {
        const double exact = std::lerp(span.from, span.to, progress);
        // Halves always go up, so -2.5 gives -2, where `std::round` would give -3. Steps stay even
        // when a value crosses zero.
        return rounded ? std::floor(exact + 0.5) : exact;
    }

    void apply() const
    {
        for (int i = 0; i < PROPERTY_COUNT; ++i) {
            if (properties[i])
                PROPERTIES[i].set(*displayed, value(*properties[i]));
        }
        // Comes after the properties, so these functions find the display object already moved.
        for (const auto& [span, setter] : numbers)
            setter(value(span));
    }
};

// The target is also the first owner, so `running` can test both without asking whether `owned_by`
// was called.
Tween::Tween(const Object& target, DisplayObject* displayed, double seconds, Easing easing)
    : _state(std::make_shared<State>(Object::Watch(target), Object::Watch(target), displayed, seconds, easing))
{
}

Tween& Tween::change(int property, double end)
{
    assert(_state->displayed);
    // A later call for the same property replaces the earlier one. `from` is filled in only by
    // `begin`, so this must come before the first step.
    _state->properties[property] = Span{.to = end};
    return *this;
}

Tween& Tween::x_to(double x)
{
    return change(X, x);
}

Tween& Tween::y_to(double y)
{
    return change(Y, y);
}

Tween& Tween::scale_to(double x, double y)
{
    return change(SCALE_X, x).change(SCALE_Y, y);
}

Tween& Tween::rotate_to(double rotation)
{
    return change(ROTATION, rotation);
}

Tween& Tween::fade_to(double alpha)
{
    return change(ALPHA, alpha);
}

Tween& Tween::animate(double from, double to, std::function<void(double)> apply)
{
    _state->numbers.emplace_back(Span{from, to}, std::move(apply));
    return *this;
}

Tween& Tween::delay(double seconds)
{
    // The delay is time below zero: after `delay(0.5)`, steps of 0.2 give -0.3, -0.1 and 0.1, so
    // what the last step has left over already counts towards the animation.
    _state->time = -seconds;
    return *this;
}

Tween& Tween::repeat(int count)
{
    _state->runs = count;
    return *this;
}

Tween& Tween::yoyo()
{
    _state->yoyo = true;
    return *this;
}

Tween& Tween::rounded()
{
    _state->rounded = true;
    return *this;
}

Tween& Tween::owned_by(const Object& owner)
{
    _state->owner = Object::Watch(owner);
    return *this;
}

Tween& Tween::on_update(Callback callback)
{
    _state->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::on_complete(Callback callback)
{
    _state->onComplete = std::move(callback);
    return *this;
}

void Tween::stop()
{
    // Only a flag, read by `running`: a stop from within `on_update` also keeps `on_complete` from
    // being called. A default-made handle has no state and ignores it.
    if (_state)
        _state->ended = true;
}

void Tween::pause()
{
    if (_state)
        _state->paused = true;
}

void Tween::resume()
{
    if (_state)
        _state->paused = false;
}

bool Tween::running() const
{
    return _state && !_state->ended && _state->target && _state->owner;
}

bool Tween::paused() const
{
    return _state && _state->paused;
}

double Tween::progress() const
{
    return _state ? _state->progress : 0;
}

// An axis that is not animated counts as staying put: `x_to(100)` on an object at (20, 30) gives
// (100, 30).
Vec2 Tween::destination() const
{
    assert(running() && _state->displayed);
    const auto& properties = _state->properties;
    return {properties[X] ? properties[X]->to : _state->displayed->x(),
            properties[Y] ? properties[Y]->to : _state->displayed->y()};
}

void Tween::advance(double seconds)
{
    if (!running() || _state->paused)
        return;
    State& state = *_state;
    state.time += seconds;
    if (state.time < 0)
        return;

    // Held to the end of the step, so a callback that drops the last other reference does not
    // destroy the object while it is being used. `running` has just shown that both are alive.
    const auto target = state.target.get()->keep_alive();
    const auto owner = state.owner.get()->keep_alive();
    if (!state.begun)
        state.begin();
    const bool finished = state.follow_time();
    state.apply();
    if (state.onUpdate && running())
        state.onUpdate();
    if (finished && running()) {
        // Set before the callback, which therefore sees a tween that no longer runs.
        state.ended = true;
        if (state.onComplete)
            state.onComplete();
    }
}

// Compares identity, not value. It needs a state, so it is not for a default-made handle.
bool Tween::targets(const Object& target) const
{
    return _state->target.get() == &target;
}

/// A handle that its own target keeps must not go on holding that target through a callback.
void Tween::release_callbacks()
{
    _state->numbers.clear();
    _state->onUpdate = {};
    _state->onComplete = {};
}

} // namespace platform
