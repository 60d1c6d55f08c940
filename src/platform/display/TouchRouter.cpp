/*
 * Turns the pointer reports of a frame into touch events on display objects. `process` cuts the
 * reports into batches that hold each pointer at most once, and `deliver` brings `_pointers` up to
 * date from a batch, tells objects that the mouse has left them, then bubbles an event from each
 * touched target. Only afterwards are finished pointers dropped and the others set to stationary,
 * so a phase such as `ENDED` is seen during one delivery. Targets are held by shared pointers,
 * because listeners may remove objects while events are on their way.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

bool is_down(TouchPhase phase)
{
    return phase == TouchPhase::BEGAN || phase == TouchPhase::MOVED || phase == TouchPhase::STATIONARY;
}

Cursor cursor_over(const DisplayObject* object)
{
    // `AUTO` defers to the container, so the nearest ancestor with a cursor of its own decides.
    while (object && object->cursor() == Cursor::AUTO)
        object = object->parent();
    return object ? object->cursor() : Cursor::AUTO;
}

} // namespace

void TouchRouter::process(std::span<const PointerInput> inputs)
{
    std::vector<PointerInput> together;
    for (const PointerInput& input : inputs) {
        const auto earlier = std::ranges::find(together, input.id, &PointerInput::id);
        const bool motion = input.phase == TouchPhase::MOVED || input.phase == TouchPhase::HOVER;
        // Repeated motion collapses into its latest position: finger 1, finger 2 and finger 1
        // again, all `MOVED`, make one batch of two reports.
        if (earlier != together.end() && motion && earlier->phase == input.phase) {
            *earlier = input;
            continue;
        }
        // Any other second report for a pointer sends the batch out first, so a tap that begins
        // and ends within one frame still arrives as two events, in order.
        if (earlier != together.end())
            deliver(std::exchange(together, {}));
        together.push_back(input);
    }
    deliver(together);
}

void TouchRouter::capture(int id, DisplayObject& captor)
{
    Pointer* pointer = find(id);
    if (!pointer || !is_down(pointer->touch.phase) || pointer->target.get() == &captor)
        return;
    // Built before the target is exchanged, so that the cancelled touch still names the object
    // that loses it.
    TouchEvent event = current_event();
    std::ranges::find(event.touches, id, &Touch::id)->phase = TouchPhase::CANCELLED;
    const Held loser = std::exchange(pointer->target, share(captor));

    event.target = loser.get();
    // Containers of the captor are passed over, since the touch goes on bubbling through them from
    // its new target.
    for (const Held& object : loser->lineage()) {
        if (!object->contains(&captor))
            object->emit(TouchEvent::TOUCH, event);
    }
}

void TouchRouter::cancel_all()
{
    // Copied first, because `deliver` changes `_pointers`. A mouse that merely hovers is not
    // listed there between deliveries, so it gets no cancellation.
    std::vector<PointerInput> inputs;
    for (const Pointer& pointer : _pointers)
        inputs.push_back({pointer.touch.id, TouchPhase::CANCELLED, pointer.touch.position});
    deliver(inputs);
}

void TouchRouter::refresh_hover()
{
    const Held under = _underMouse.empty() ? nullptr : _underMouse.front().lock();
    if (_restingMouse && !(under && under->stage()))
        deliver(std::array{PointerInput{Touch::MOUSE, TouchPhase::HOVER, *_restingMouse}});
}

// The result points into `_pointers` and is void once a pointer is added or erased.
TouchRouter::Pointer* TouchRouter::find(int id)
{
    const auto found = std::ranges::find_if(_pointers, [id](const Pointer& each) { return each.touch.id == id; });
    return found == _pointers.end() ? nullptr : &*found;
}

/// At most one report for each pointer.
void TouchRouter::deliver(std::span<const PointerInput> inputs)
{
    std::vector<Held> targets;
    // Has three states: unset when the mouse stays with what it was on, null when it has left the
    // window, otherwise the object it is now on.
    std::optional<Held> underMouse;
    for (const PointerInput& input : inputs) {
        const Pointer* pointer = update(input);
        if (pointer)
            targets.push_back(pointer->target);
        if (input.id != Touch::MOUSE)
            continue;
        const bool resting = input.phase == TouchPhase::HOVER || input.phase == TouchPhase::ENDED;
        _restingMouse = resting ? std::optional(input.position) : std::nullopt;
        // `pointer` is not null here, as `update` makes an entry for both phases. `MOVED` is
        // absent because a dragging mouse stays with the object where it was pressed.
        if (input.phase == TouchPhase::HOVER || input.phase == TouchPhase::BEGAN)
            underMouse = pointer->target;
        else if (input.phase == TouchPhase::CANCELLED)
            underMouse = nullptr;
    }
    // Comes before `dispatch`, so the old object hears of the leaving before the new one hears of
    // the arrival, and a cursor set by a listener is not overwritten.
    if (underMouse)
        move_mouse_onto(*underMouse);
    dispatch(targets);

    // Waits until the events are out, since they must still carry the touches that have ended or
    // were cancelled.
    std::erase_if(_pointers, [](const Pointer& pointer) { return !is_down(pointer.touch.phase); });
    for (Pointer& pointer : _pointers)
        pointer.touch.phase = TouchPhase::STATIONARY;
}

/// Null for a report that continues a touch which never began here.
TouchRouter::Pointer* TouchRouter::update(const PointerInput& input)
{
    Pointer* pointer = find(input.id);
    if (input.phase == TouchPhase::BEGAN || input.phase == TouchPhase::HOVER) {
        // These two phases look up the object afresh and replace the whole entry; the others keep
        // the target, wherever the pointer has gone.
        if (!pointer)
            pointer = &_pointers.emplace_back();
        *pointer = {{.id = input.id, .position = input.position}, object_at(input.position)};
    }
    if (pointer) {
        pointer->touch.phase = input.phase;
        // A finger going from x 10 to 14 gets previous 10 and position 14. For an entry just
        // filled in above, both are the same.
        pointer->touch.previous = std::exchange(pointer->touch.position, input.position);
    }
    return pointer;
}

// The result is never null: on empty ground it points to the stage without owning it, so targets
// can be followed without a test.
TouchRouter::Held TouchRouter::object_at(Vec2 point)
{
    DisplayObject* hit = _stage.object_at(point);
    // The stage owns this router: a finger on nothing must not own the stage in return.
    return hit ? share(*hit) : Held(Held{}, &_stage);
}

TouchEvent TouchRouter::current_event() const
{
    TouchEvent event;
    for (const Pointer& pointer : _pointers)
        event.touches.emplace_back(pointer.touch).target = pointer.target.get();
    return event;
}

/// Tells what the mouse has left, then shows the cursor of what it is on, which that object's listeners may overrule.
void TouchRouter::move_mouse_onto(const Held& target)
{
    const std::vector<Held> lineage = target ? target->lineage() : std::vector<Held>{};
    TouchEvent event = current_event();
    // When the mouse leaves the window, the objects it was on thus get an event without any mouse
    // touch, which is how they can tell.
    std::erase_if(event.touches, [](const Touch& touch) { return touch.phase == TouchPhase::CANCELLED; });
    // The new lineage is stored before any listener runs. Objects that contain the new target are
    // not told, so going from one button to another in the same panel is news to the first button
    // only.
    for (const auto& former : std::exchange(_underMouse, {lineage.begin(), lineage.end()})) {
        if (const Held left = former.lock(); left && !left->contains(target.get())) {
            event.target = left.get();
            left->emit(TouchEvent::TOUCH, event);
        }
    }
    _stage.show_cursor(cursor_over(target.get()));
}

/// Bubbles from each target, reaching every object once.
void TouchRouter::dispatch(const std::vector<Held>& targets)
{
    // A listener may capture a touch, which lets go of its target: the event must not be left pointing at nothing.
    const std::vector<Pointer> held = _pointers;
    TouchEvent event = current_event();
    std::vector<Held> reached;
    for (const Held& target : targets) {
        event.target = target.get();
        for (const Held& object : target->lineage()) {
            // With two fingers on two buttons of one panel, each button gets the event, and the
            // panel gets it once, with the first button as its target.
            if (std::ranges::find(reached, object) != reached.end())
                continue;
            reached.push_back(object);
            object->emit(TouchEvent::TOUCH, event);
        }
    }
}

} // namespace platform
