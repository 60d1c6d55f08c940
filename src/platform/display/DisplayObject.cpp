/*
 * Holds the placement, look and tree links of what is shown, and carries validation, drawing, hit
 * testing and stage notices through the tree. A visible change raises a flag on the stage; an
 * invalidation also marks the containers above, so that a validation pass descends only into
 * marked branches. Drawing combines each object's transform, alpha, clip and filter with those
 * inherited from its container.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/graphics/DrawState.h"

#include <utility>

namespace platform {

namespace {

/// Layouts that keep invalidating one another go on at the next frame rather than hang this one.
constexpr int MAX_VALIDATION_PASSES = 16;

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::changed()
{
    if (_stage)
        _stage->_changed->raised = true;
}

void DisplayObject::set_rotation(double rotation)
{
    if (rotation == _rotation)
        return;
    _rotation = rotation;
    _direction = Vec2::polar(1, rotation);
    changed();
}

void DisplayObject::set_width(double width)
{
    // Measured before scale and rotation: an object 50 wide set to 100 gets a scale of 2, whatever
    // its old one. One with no width keeps its scale, as there is nothing to divide by.
    if (const double own = clipped_bounds().width; own > 0)
        assign(_scale.x, width / own);
}

void DisplayObject::set_height(double height)
{
    if (const double own = clipped_bounds().height; own > 0)
        assign(_scale.y, height / own);
}

void DisplayObject::set_size(double width, double height)
{
    set_width(width);
    set_height(height);
}

void DisplayObject::set_alpha(double alpha)
{
    assign(_alpha, bounded(alpha, 0.0, 1.0));
}

std::optional<ColorMatrix> DisplayObject::color_matrix() const
{
    return _effects ? _effects->colorMatrix : std::nullopt;
}

void DisplayObject::set_color_matrix(const std::optional<ColorMatrix>& matrix)
{
    // Removing a matrix that was never set allocates nothing.
    if (matrix || _effects)
        assign(effects().colorMatrix, matrix);
}

std::optional<Rect> DisplayObject::clip() const
{
    return _effects ? _effects->clip : std::nullopt;
}

void DisplayObject::set_clip(const std::optional<Rect>& clip)
{
    if (clip || _effects)
        assign(effects().clip, clip);
}

DisplayObject::Effects& DisplayObject::effects()
{
    if (!_effects)
        _effects = std::make_unique<Effects>();
    return *_effects;
}

void DisplayObject::remove_from_parent()
{
    if (_parent)
        _parent->remove_child(*this);
}

bool DisplayObject::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

Transform DisplayObject::transform() const
{
    // The offsets put the pivot on the position: at (100, 50) with scale 2, pivot (10, 0) and no
    // rotation, the x offset is 100 - 2 * 10 = 80, and the pivot lands on 80 + 20 = 100.
    const double a = _scale.x * _direction.x;
    const double b = _scale.x * _direction.y;
    const double c = -_scale.y * _direction.y;
    const double d = _scale.y * _direction.x;
    return {a, b, c, d, _position.x - a * _pivot.x - c * _pivot.y, _position.y - b * _pivot.x - d * _pivot.y};
}

Transform DisplayObject::transform_to(const DisplayObject& space) const
{
    // Going up needs no inverse, so it stays exact inside a container that is scaled to nothing.
    Transform result;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object == &space)
            return result;
        result = object->transform() * result;
    }
    // The walk did not meet `space` above this object, so the way leads up to the root and down
    // again.
    return space.global_transform().inverse() * result;
}

Transform DisplayObject::global_transform() const
{
    return _parent ? _parent->global_transform() * transform() : transform();
}

Rect DisplayObject::clipped_bounds() const
{
    const std::optional<Rect> limit = clip();
    return limit ? local_bounds().intersection(*limit) : local_bounds();
}

DisplayObject* DisplayObject::hit_test(Vec2 point)
{
    if (!_visible || !_touchable)
        return nullptr;
    const std::optional<Rect> limit = clip();
    return !limit || limit->contains(point) ? pick(point) : nullptr;
}

DisplayObject::Objects DisplayObject::lineage()
{
    Objects objects;
    // An object still in its constructor has no owner to share: the pointer then merely points.
    for (DisplayObject* object = this; object; object = object->_parent)
        objects.emplace_back(object->keep_alive(), object);
    return objects;
}

void DisplayObject::invalidate()
{
    _invalid = true;
    mark_containers_pending();
    // What waits for `validate` is drawn once it has run.
    changed();
}

void DisplayObject::mark_containers_pending()
{
    for (DisplayObject* above = _parent; above; above = above->_parent)
        above->_invalidInside = true;
}

void DisplayObject::validate_now()
{
    // A child's layout may invalidate a container that was already done, which takes another pass.
    // Flags still raised after the last pass stay set.
    for (int pass = 0; pass < MAX_VALIDATION_PASSES && (_invalid || _invalidInside); ++pass)
        validate_once();
}

void DisplayObject::validate_once()
{
    // Cleared before the call, so that an invalidation made inside validate counts for the next
    // pass.
    if (std::exchange(_invalid, false))
        validate();
    // Read after validate, so that children it has just invalidated are done in this same pass.
    if (std::exchange(_invalidInside, false)) {
        for (const auto& child : snapshot_children())
            child->validate_once();
    }
}

void DisplayObject::render(Renderer& renderer, const DrawState& inherited)
{
    if (!_visible || _alpha == 0)
        return;
    DrawState state = inherited;
    state.transform = inherited.transform * transform();
    state.alpha *= _alpha;
    state.blend = _blend.value_or(inherited.blend);
    if (!_effects) {
        draw(renderer, state);
        return;
    }

    // The combined transform already includes this object's own, so the clip ends up in the same
    // coordinates as the inherited one.
    if (_effects->clip)
        state.clip = inherited.clip.intersection(state.transform.apply(*_effects->clip));
    // The state only points to this matrix, so it must live until draw returns.
    ColorMatrix combined;
    if (const auto& own = _effects->colorMatrix) {
        combined = inherited.colorMatrix ? *inherited.colorMatrix * *own : *own;
        state.colorMatrix = &combined;
    }
    if (!state.clip.empty())
        draw(renderer, state);
}

void DisplayObject::enter_stage(Stage& stage)
{
    if (_stage)
        return;
    _stage = _lastStage = &stage;
    _lastStageAlive = Watch(stage);
    emit(StageEvent::ADDED_TO_STAGE);
    for (const auto& child : snapshot_children()) {
        // A listener may have taken this object off the stage or moved the child elsewhere.
        if (_stage && child->_parent == this)
            child->enter_stage(stage);
    }
}

void DisplayObject::leave_stage()
{
    // A listener that removes the object again while it is leaving causes no second notice.
    if (!_stage || _leavingStage)
        return;
    _leavingStage = true;
    emit(StageEvent::REMOVED_FROM_STAGE);
    for (const auto& child : snapshot_children()) {
        if (child->_parent == this)
            child->leave_stage();
    }
    _leavingStage = false;
    _stage = nullptr;
}

} // namespace platform
