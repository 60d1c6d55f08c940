/*
 * Joins the display tree to the loop, the input and the renderer. Work that depends on layout
 * validates first, so that hit tests, key delivery and drawing see settled objects. The overlay is
 * not among the children, so picking, drawing and snapshots each add it themselves, above the
 * rest. A shared mark records that something shown has changed, and the window asks for it before
 * drawing.
 */
#include "platform/display/Stage.h"

#include "platform/graphics/Renderer.h"

#include <ranges>
#include <utility>

namespace platform {

Stage::Stage(EventLoop& loop, Vec2 size) : _eventLoop(loop), _size(size)
{
    // Linked by hand, as the overlay never passes through `add_child`.
    _overlay->_parent = this;
    enter_stage(*this);
    loop.on(FrameEvent::FRAME, *this, &Stage::on_frame);
}

Stage::~Stage()
{
    // First, so that what dies here still finds the animator and the fonts.
    abandon_children();
    _overlay->abandon_children();
}

DisplayObject* Stage::object_at(Vec2 point)
{
    validate_now();
    return hit_test(point);
}

void Stage::resize(Vec2 size)
{
    // The same size again neither asks for a frame nor raises the event.
    if (std::exchange(_size, size) == size)
        return;
    _changed->raised = true;
    emit(StageEvent::RESIZE);
}

bool Stage::animating() const
{
    // The stage's own listener is there from construction, so counting it would keep the loop
    // awake for good.
    return _animator.busy() || _eventLoop.has_listener_besides(FrameEvent::FRAME, *this);
}

bool Stage::needs_drawing()
{
    validate_now();
    return _changed->raised;
}

void Stage::send_wheel(double delta, Vec2 position)
{
    // Over nothing, the wheel event starts at the stage itself.
    DisplayObject* hit = object_at(position);
    (hit ? hit : this)->bubble(WheelEvent::WHEEL, {delta, position});
}

void Stage::send_key(Key key, bool repeat)
{
    emit_on_each(key_listeners(), KeyEvent::KEY_DOWN, KeyEvent{key, repeat});
}

void Stage::send_text(std::string text)
{
    if (_textInput)
        emit_on_each(key_listeners(), TextInputEvent::TEXT_INPUT, TextInputEvent{std::move(text)});
}

void Stage::draw_frame(Renderer& renderer, int pixelWidth, int pixelHeight, FrameUse use)
{
    validate_now();
    // Before drawing, so that what drawing itself changes is drawn again.
    if (use == FrameUse::SHOWN)
        _changed->raised = false;
    DrawState state = renderer.begin(pixelWidth, pixelHeight, _changed);
    // Maps stage units to pixels: 800 units across 1600 pixels give a scale of 2.
    state.transform = {.a = pixelWidth / _size.x, .d = pixelHeight / _size.y};
    render(renderer, state);
    renderer.end();
}

DisplayObject* Stage::pick(Vec2 point)
{
    // Asked first because it is drawn last and so lies on top.
    DisplayObject* hit = _overlay->hit_test(point);
    return hit ? hit : Container::pick(point);
}

void Stage::draw(Renderer& renderer, const DrawState& state)
{
    Container::draw(renderer, state);
    _overlay->render(renderer, state);
}

DisplayObject::Objects Stage::snapshot_children() const
{
    Objects objects = children();
    // Last means topmost, which puts the overlay's objects first when keys are delivered.
    objects.push_back(_overlay);
    return objects;
}

void Stage::on_frame(const FrameEvent& frame)
{
    // First, so that the other listeners see this frame's animation.
    _animator.advance(frame);
    validate_now();
    // After the animation and the layout, since either may have moved something under a resting
    // mouse.
    _touches.refresh_hover();
}

DisplayObject::Objects Stage::key_listeners()
{
    validate_now();
    Objects objects;
    // The list is complete before the first listener runs and holds shared pointers, so a listener
    // may remove objects without ending their lives during delivery.
    collect_topmost_first(share(*this), objects);
    return objects;
}

void Stage::collect_topmost_first(const std::shared_ptr<DisplayObject>& object, Objects& objects)
{
    // A hidden object leaves out everything inside it as well.
    if (!object->visible())
        return;
    const Objects inside = object->snapshot_children();
    for (const auto& child : std::views::reverse(inside))
        collect_topmost_first(child, objects);
    // Added after its children, so with children A and B, B above, the order is B, A, parent.
    objects.push_back(object);
}

} // namespace platform
