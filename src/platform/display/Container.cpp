/*
 * Keeps an ordered list of shared children and the parent, stage and pending-validation links that
 * go with it. Adding takes the child out of its old place, links it, and sends it onto the stage
 * last; removing raises the notices while the child is still linked and unlinks it afterwards.
 * Listeners may change the tree during those notices, so removal checks the parent again.
 */
#include "platform/display/Container.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cassert>
#include <ranges>

namespace platform {

Container::~Container()
{
    abandon_children();
}

void Container::abandon_children()
{
    const Objects children = std::exchange(_children, {});
    for (const auto& child : children) {
        child->_parent = nullptr;
        forget_stage(*child);
    }
}

void Container::forget_stage(DisplayObject& object)
{
    if (!std::exchange(object._stage, nullptr))
        return;
    for (const auto& child : object.snapshot_children())
        forget_stage(*child);
}

void Container::add_child(std::shared_ptr<DisplayObject> child)
{
    add_child_at(std::move(child), child_count());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's pointer may lie in the list that the child leaves.
void Container::add_child_at(std::shared_ptr<DisplayObject> child, int index)
{
    assert(child && !child->contains(this));
    if (child->_parent == this)
        std::erase(_children, child);
    else
        child->remove_from_parent();

    // The index may be one too high once a child of this container has left its place: with 3
    // children, add_child passes 3 and it becomes 2, still the top.
    _children.insert(_children.begin() + bounded(index, 0, child_count()), child);
    child->_parent = this;
    // What was invalidated without a container marked none above it, so its new ones are told now.
    if (child->_invalid || child->_invalidInside)
        child->mark_containers_pending();
    changed();
    if (_stage && !_leavingStage)
        child->enter_stage(*_stage);
}

void Container::remove_child(DisplayObject& child)
{
    const int index = index_of(child);
    if (index < 0)
        return;
    // Listeners may drop the last other owner of this container while it works.
    const auto self = keep_alive();
    const std::shared_ptr<DisplayObject> held = _children[index];
    if (child._lastStageAlive)
        child._lastStage->loop().retain(held);

    child.leave_stage();
    // A listener may have moved the child in the meantime.
    if (child._parent == this) {
        std::erase(_children, held);
        child._parent = nullptr;
        changed();
    } else if (child._parent && child._parent->_stage) {
        // The new container's add found the child still on the stage and raised nothing, so the
        // child enters here, once it has left.
        child.enter_stage(*child._parent->_stage);
    }
}

void Container::remove_children()
{
    for (const auto& child : snapshot_children())
        remove_child(*child);
}

int Container::index_of(const DisplayObject& child) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& each) { return each.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

Rect Container::local_bounds() const
{
    std::optional<Rect> all;
    for (const auto& child : _children) {
        const Rect covered = child->bounds();
        // An empty child is skipped, or its position alone would stretch the bounds.
        if (covered.width > 0 || covered.height > 0)
            all = all ? all->united(covered) : covered;
    }
    return all.value_or(Rect{});
}

DisplayObject* Container::pick(Vec2 point)
{
    for (const auto& child : std::views::reverse(_children)) {
        // A child scaled to nothing has no inverse and cannot be hit.
        const Transform toContainer = child->transform();
        if (!toContainer.invertible())
            continue;
        if (DisplayObject* hit = child->hit_test(toContainer.inverse().apply(point)))
            return hit;
    }
    return nullptr;
}

void Container::draw(Renderer& renderer, const DrawState& state)
{
    for (const auto& child : _children)
        child->render(renderer, state);
}

} // namespace platform
