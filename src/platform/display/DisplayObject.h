#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/display/Input.h"
#include "platform/graphics/BlendMode.h"
#include "platform/graphics/ColorMatrix.h"
#include "platform/graphics/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class Container;
class Renderer;
class Stage;
struct DrawState;

struct StageEvent {
    /// Raised on an object, then on everything inside it, once `stage()` is set.
    static constexpr EventType<StageEvent> ADDED_TO_STAGE{"addedToStage"};
    /// Raised in the same order, while `stage()` is still set. Not raised when a whole tree is destroyed.
    static constexpr EventType<StageEvent> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Raised on the stage itself, after its size has changed.
    static constexpr EventType<StageEvent> RESIZE{"resize"};
};

/// Anything that can be shown. Display objects are held by shared pointers: a container owns its children, and one that
/// is taken off the stage lives at least to the end of the turn, so it may remove itself from its own callback.
///
/// An object's own point `pivot` is placed at `position` in its container, and it is scaled and turned around it.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Vec2 position() const { return _position; }
    void set_x(double x) { assign(_position.x, x); }
    void set_y(double y) { assign(_position.y, y); }
    void set_position(double x, double y) { assign(_position, {x, y}); }
    void set_position(Vec2 position) { assign(_position, position); }

    Vec2 pivot() const { return _pivot; }
    void set_pivot(double x, double y) { assign(_pivot, {x, y}); }
    void center_pivot() { assign(_pivot, local_bounds().center()); }

    double scale_x() const { return _scale.x; }
    double scale_y() const { return _scale.y; }
    void set_scale(double scale) { assign(_scale, {scale, scale}); }
    void set_scale(double x, double y) { assign(_scale, {x, y}); }

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void set_rotation(double rotation);

    /// The size taken in the container, scale and rotation included.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales the object to that size. Those that have a size of their own (quads, text fields, sliced images) change
    /// it instead and keep their scale.
    virtual void set_width(double width);
    virtual void set_height(double height);
    void set_size(double width, double height);

    double alpha() const { return _alpha; }
    /// Kept within 0 and 1, and multiplied by the containers'. A transparent object still takes touches.
    void set_alpha(double alpha);
    bool visible() const { return _visible; }
    void set_visible(bool visible) { assign(_visible, visible); }
    bool touchable() const { return _touchable; }
    /// False lets touches through the object and everything inside it.
    void set_touchable(bool touchable) { _touchable = touchable; }

    Cursor cursor() const { return _cursor; }
    /// The mouse cursor shown over the object.
    void set_cursor(Cursor cursor) { _cursor = cursor; }
    /// Inherited by whatever is inside and has none of its own.
    void set_blend_mode(std::optional<BlendMode> blend) { assign(_blend, blend); }

    std::optional<ColorMatrix> color_matrix() const;
    /// Filters the object and everything inside it, before the containers' own filters. `std::nullopt` removes it.
    void set_color_matrix(const std::optional<ColorMatrix>& matrix);
    std::optional<Rect> clip() const;
    /// Limits drawing, touches and bounds to a rectangle of the object's own coordinates. `std::nullopt` removes it.
    void set_clip(const std::optional<Rect>& clip);

    Container* parent() const { return _parent; }
    /// Null while the object is not displayed.
    Stage* stage() const { return _stage; }
    /// Does nothing without a container.
    void remove_from_parent();
    /// True for this object itself and for anything inside it, at any depth.
    bool contains(const DisplayObject* object) const;

    /// From the object's coordinates to its container's.
    Transform transform() const;
    /// From the object's coordinates to those of `space`, any object of the same tree.
    Transform transform_to(const DisplayObject& space) const;
    Vec2 local_to_global(Vec2 point) const { return global_transform().apply(point); }
    Vec2 global_to_local(Vec2 point) const { return global_transform().inverse().apply(point); }

    /// What the object covers in its own coordinates, before any clip. Hidden children count.
    virtual Rect local_bounds() const = 0;
    /// What it covers in its container's coordinates.
    Rect bounds() const { return transform().apply(clipped_bounds()); }
    Rect bounds_in(const DisplayObject& space) const { return transform_to(space).apply(clipped_bounds()); }

    /// The topmost visible and touchable object at a point of this one's coordinates; null when there is none.
    DisplayObject* hit_test(Vec2 point);

    /// Raises an event on this object, then on each container above it. If the event has a member `handled`, a listener
    /// stops it by setting that.
    template <class E>
    void bubble(const EventType<E>& type, const std::type_identity_t<E>& event = {})
    {
        emit_on_each(lineage(), type, event);
    }

    /// Asks for one call of `validate`, before the object is next drawn or touched.
    void invalidate();
    /// Makes at once the calls of `validate` that this object and those inside it are waiting for.
    void validate_now();

    void render(Renderer& renderer, const DrawState& inherited);

protected:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    DisplayObject();

    /// Every change to what an object shows comes through here, so that its stage draws the next frame; nothing
    /// outside the display list needs to say that the picture has changed.
    void changed();
    /// Sets a property that shows, noting the change when it is one.
    template <class T>
    void assign(T& property, const std::type_identity_t<T>& value)
    {
        if (property == value)
            return;
        property = value;
        changed();
    }
    template <class T>
    void assign(T& property, std::type_identity_t<T>&& value)
    {
        if (property == value)
            return;
        property = std::move(value);
        changed();
    }

    /// The place for work put off with `invalidate`, such as a layout. Containers come before their children.
    virtual void validate() {}
    /// What a touch at `point` reaches, given that the object is visible, touchable and not clipped there.
    virtual DisplayObject* pick(Vec2 point) { return local_bounds().contains(point) ? this : nullptr; }
    /// Draws in the object's own coordinates. It must not change the display list.
    virtual void draw(Renderer& renderer, const DrawState& state) = 0;

    template <class E>
    static void emit_on_each(const Objects& objects, const EventType<E>& type, const E& event)
    {
        for (const auto& object : objects) {
            object->emit(type, event);
            if constexpr (requires { event.handled; }) {
                if (event.handled)
                    return;
            }
        }
    }

private:
    friend class Container;
    friend class RowContainer;
    friend class Stage;
    friend class TouchRouter;

    /// What few objects have, kept apart so that the many stay small.
    struct Effects {
        std::optional<ColorMatrix> colorMatrix;
        std::optional<Rect> clip;
    };

    /// A copy of the list of children, safe to walk while listeners change the original.
    virtual Objects snapshot_children() const { return {}; }

    Effects& effects();
    Rect clipped_bounds() const;
    Transform global_transform() const;
    /// This object, then each container above it.
    Objects lineage();
    void mark_containers_pending();
    void validate_once();
    void enter_stage(Stage& stage);
    void leave_stage();

    Vec2 _position;
    Vec2 _pivot;
    Vec2 _scale{1, 1};
    /// The cosine and sine of the rotation.
    Vec2 _direction{1, 0};
    double _rotation = 0;
    double _alpha = 1;
    Container* _parent = nullptr;
    Stage* _stage = nullptr;
    std::unique_ptr<Effects> _effects;
    /// The last stage it was on, whose loop keeps it alive when it is removed.
    Stage* _lastStage = nullptr;
    Watch _lastStageAlive;
    /// Its row in a `RowContainer`, then its rank within that row.
    std::pair<int, std::int64_t> _depth;
    std::optional<BlendMode> _blend;
    Cursor _cursor = Cursor::AUTO;
    bool _visible = true;
    bool _touchable = true;
    bool _invalid = false;
    bool _invalidInside = false;
    bool _leavingStage = false;
};

} // namespace platform
