#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A display object made of others, drawn in order: the last child is on top.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    /// Makes a child and puts it on top: `_icon = add<Image>(texture);`
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments)
    {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        add_child(child);
        return child;
    }

    /// Puts `child` on top, taking it from wherever it was. One that is already a child only moves, with no notice.
    void add_child(std::shared_ptr<DisplayObject> child);
    /// The same at a given place, 0 being the bottom; a place beyond the last is the top.
    void add_child_at(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for an object that is not a child.
    void remove_child(DisplayObject& child);
    void remove_children();

    /// From the bottom up. Copy the list to add or remove children while walking it.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int child_count() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is not a child.
    int index_of(const DisplayObject& child) const;

    Rect local_bounds() const override;

protected:
    DisplayObject* pick(Vec2 point) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    friend class RowContainer;
    friend class Stage;

    Objects snapshot_children() const override { return _children; }
    /// Lets go of the children without a notice.
    void abandon_children();
    static void forget_stage(DisplayObject& object);

    Objects _children;
};

} // namespace platform
