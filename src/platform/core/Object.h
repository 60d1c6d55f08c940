#pragma once

#include <memory>

namespace platform {

/// Base of whatever is called back: by an event, a timer, a channel or a load. Callbacks name their owner and stop by
/// themselves when it dies. An object may be a plain member or held by a shared pointer; a shared one is kept alive
/// while it is being called, so it may drop its last reference from inside its own callback.
class Object : public std::enable_shared_from_this<Object> {
public:
    /// Tells whether an object still exists, without owning it. For the object's own thread only.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(const Object& object);

        /// The object, or null once it is gone.
        const Object* get() const { return _cell ? *_cell : nullptr; }
        explicit operator bool() const { return get() != nullptr; }

    private:
        std::shared_ptr<const Object*> _cell;
    };

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// An owning pointer to this object; null when no shared pointer holds it (a member, or still in its constructor).
    std::shared_ptr<const Object> keep_alive() const { return weak_from_this().lock(); }

private:
    mutable std::shared_ptr<const Object*> _cell;
};

/// The shared pointer that holds `object`, with its own static type.
template <class T>
std::shared_ptr<T> share(T& object)
{
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

/// Wraps `callback` so that it does nothing once `owner` is gone, and keeps a shared owner alive while it runs.
template <class F>
auto guarded(const Object& owner, F callback)
{
    return [watch = Object::Watch(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (const Object* alive = watch.get()) {
            const auto hold = alive->keep_alive();
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace platform
