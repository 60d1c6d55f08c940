#pragma once

#include "platform/display/Input.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class Stage;

/// What a window reports of one finger or of the mouse. For a hovering mouse, `CANCELLED` means that it left the
/// window.
struct PointerInput {
    int id = Touch::MOUSE;
    TouchPhase phase = TouchPhase::HOVER;
    Vec2 position = {};
};

/// Follows the pointers over a stage and turns their reports into touch events.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// Takes the reports of one frame. Fingers that moved together share an event, which is what a pinch looks for.
    void process(std::span<const PointerInput> inputs);
    /// Makes `captor` the target of a touch that is down. Whatever it held inside `captor` sees the touch cancelled.
    void capture(int id, DisplayObject& captor);
    void cancel_all();
    /// Hovers again when what lay under the mouse has left the stage.
    void refresh_hover();

private:
    using Held = std::shared_ptr<DisplayObject>;

    struct Pointer {
        Touch touch;
        Held target;
    };

    Pointer* find(int id);
    void deliver(std::span<const PointerInput> inputs);
    Pointer* update(const PointerInput& input);
    Held object_at(Vec2 point);
    TouchEvent current_event() const;
    void move_mouse_onto(const Held& target);
    void dispatch(const std::vector<Held>& targets);

    Stage& _stage;
    /// The pointers that are down, and during a delivery those that hover or have just ended.
    std::vector<Pointer> _pointers;
    /// The object under the mouse, then the containers that it had when the mouse came.
    std::vector<std::weak_ptr<DisplayObject>> _underMouse;
    /// Where the mouse is, while it is in the window with no button down.
    std::optional<Vec2> _restingMouse;
};

} // namespace platform
