#pragma once

#include "platform/core/EventLoop.h"
#include "platform/display/Animator.h"
#include "platform/display/Container.h"
#include "platform/display/TouchRouter.h"
#include "platform/graphics/ChangeMark.h"
#include "platform/graphics/Fonts.h"

#include <memory>
#include <string>

namespace platform {

/// The root of everything shown, and the one reference that display code needs: it gives the loop (timers, and
/// `FrameEvent::FRAME` at each displayed frame), the animator and the fonts. A window makes it, feeds it input and
/// draws it. Its units are the window's points; `width()` and `height()` are the window's size.
///
/// It knows when its picture has changed: every object on it reports each change that shows, so that a window draws
/// a frame only when there is something new to see, and raises frames only while something moves or listens to them.
class Stage : public Container {
public:
    /// Like any display object it must be held by a shared pointer.
    Stage(EventLoop& loop, Vec2 size);
    ~Stage() override;

    EventLoop& loop() const { return _eventLoop; }
    Animator& animator() { return _animator; }
    Fonts& fonts() { return _fonts; }
    const Fonts& fonts() const { return _fonts; }

    Vec2 size() const { return _size; }
    Rect local_bounds() const override { return {0, 0, _size.x, _size.y}; }

    /// A layer that stays above all the children, for what must cover everything, such as a loading picture.
    Container& overlay() { return *_overlay; }

    /// What a touch at that point would reach; null over nothing.
    DisplayObject* object_at(Vec2 point);
    /// Makes `captor` the target of a touch that is down, as a list does when a press on an item turns into a drag.
    /// The former target sees the touch `CANCELLED`.
    void capture_touch(int id, DisplayObject& captor) { _touches.capture(id, captor); }

    Cursor shown_cursor() const { return _shownCursor; }
    /// Overrules the cursor of the object under the mouse, until the mouse next moves.
    void show_cursor(Cursor cursor) { _shownCursor = cursor; }

    bool text_input() const { return _textInput; }
    /// While on, typing raises `TextInputEvent`, and a device without keys shows its keyboard.
    void set_text_input(bool on) { _textInput = on; }

    // For the window.
    void resize(Vec2 size);
    /// True while frames must follow one another: a tween or a clip plays, or something besides the stage listens to
    /// the loop's frames. Otherwise the loop may sleep until something happens.
    bool animating() const;
    /// True when something shown has changed since the last frame was drawn. Runs the pending layouts first.
    bool needs_drawing();
    /// Has the next frame drawn though nothing changed, as when the window was uncovered.
    void redraw() { _changed->raised = true; }
    TouchRouter& touches() { return _touches; }
    void send_wheel(double delta, Vec2 position);
    void send_key(Key key, bool repeat = false);
    void send_text(std::string text);
    /// What a frame is drawn for: only a frame shown in the window takes the changes off the stage; a capture drawn
    /// off-screen leaves them for the next frame shown.
    enum class FrameUse { SHOWN, CAPTURED };
    /// Draws one frame of that many pixels into the bound framebuffer.
    void draw_frame(Renderer& renderer, int pixelWidth, int pixelHeight, FrameUse use);

protected:
    DisplayObject* pick(Vec2 point) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    friend class DisplayObject;

    Objects snapshot_children() const override;
    void on_frame(const FrameEvent& frame);
    Objects key_listeners();
    static void collect_topmost_first(const std::shared_ptr<DisplayObject>& object, Objects& objects);

    EventLoop& _eventLoop;
    Vec2 _size;
    Fonts _fonts;
    Animator _animator;
    TouchRouter _touches{*this};
    std::shared_ptr<Container> _overlay = std::make_shared<Container>();
    Cursor _shownCursor = Cursor::AUTO;
    bool _textInput = false;
    /// Raised when something shown has changed since the last frame drawn.
    std::shared_ptr<ChangeMark> _changed = std::make_shared<ChangeMark>();
};

} // namespace platform
