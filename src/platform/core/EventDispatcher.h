#pragma once

#include "platform/core/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace platform {

class Arena;

/// Names one event that carries an `E`. Declare it `static constexpr`: its address is its identity.
template <class E>
struct EventType {
    constexpr explicit EventType(std::string_view eventName) : name(eventName) {}
    EventType(const EventType&) = delete;

    std::string_view name;
};

/// Raises typed events, synchronously and in attach order. A listener is a method or a function that takes the event
/// as `const E&`, or takes nothing. One attached during a dispatch waits for the next; one removed during a dispatch
/// is not called; one whose owner has died is dropped. The dispatcher itself may die inside a listener.
///
/// A dispatcher may have a parent, which raises everything that it raises: the parent's listeners hear an event first,
/// those of the dispatcher next. So a crowd's owner is listened to once for what any member does, and a listener there
/// comes before any that was attached to the member itself. The parent must outlive the link.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    /// Keeps its listeners in `memory`: for the members of a crowd, whose events come in no particular order.
    explicit EventDispatcher(std::shared_ptr<Arena> memory);
    ~EventDispatcher() override;

    /// Attaching the same method of the same owner twice does nothing. Functions cannot be compared: each one counts.
    template <class E, class Owner, class Handler>
    void on(const EventType<E>& type, Owner& owner, Handler handler)
    {
        const auto key = key_of(handler);
        // The owner comes with each call rather than in the capture, so that a method fits in the function itself
        // and calling it reaches no memory of its own.
        attach(&type, owner, key, [handler = std::move(handler)](const Object& receiver, const void* erased) mutable {
            const E& event = *static_cast<const E*>(erased);
            if constexpr (std::is_member_function_pointer_v<Handler>)
                call(event, handler, const_cast<Owner&>(static_cast<const Owner&>(receiver)));
            else
                call(event, handler);
        });
    }

    /// Removes one method.
    template <class E, class Method>
    void off(const EventType<E>& type, const Object& owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>);
        const MethodKey key = key_of(method);
        detach(&type, &owner, &key);
    }

    /// Removes all the listeners that `owner` has for this event.
    template <class E>
    void off(const EventType<E>& type, const Object& owner)
    {
        detach(&type, &owner, nullptr);
    }

    /// Removes all the listeners of `owner`.
    void off(const Object& owner) { detach(nullptr, &owner, nullptr); }
    void remove_listeners() { detach(nullptr, nullptr, nullptr); }

    /// Only the dispatcher's own listeners count, not its parent's.
    template <class E>
    bool has_listener(const EventType<E>& type) const
    {
        return listened(&type, nullptr);
    }

    /// True when something other than `owner` listens to this event.
    template <class E>
    bool has_listener_besides(const EventType<E>& type, const Object& owner) const
    {
        return listened(&type, &owner);
    }

    /// Null unlinks it.
    void set_event_parent(EventDispatcher* parent) { _eventParent = parent; }
    EventDispatcher* event_parent() const { return _eventParent; }

    template <class E>
    void emit(const EventType<E>& type, const std::type_identity_t<E>& event = {})
    {
        if (_eventParent)
            hand_on(&type, &event);
        else if (_listeners)
            dispatch(&type, &event);
    }

private:
    struct Listeners;

    /// The bytes of a pointer to a method; all zero for a function.
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Handler>
    static MethodKey key_of([[maybe_unused]] const Handler& handler)
    {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof(Handler) <= sizeof(MethodKey));
            std::memcpy(key.data(), &handler, sizeof(Handler));
        }
        return key;
    }

    template <class E, class Handler, class... Receiver>
    static void call([[maybe_unused]] const E& event, Handler& handler, Receiver&... receiver)
    {
        if constexpr (std::is_invocable_v<Handler&, Receiver&..., const E&>)
            std::invoke(handler, receiver..., event);
        else
            std::invoke(handler, receiver...);
    }

    /// Called with the listener's owner and the event.
    using Call = std::function<void(const Object&, const void*)>;

    void attach(const void* type, const Object& owner, const MethodKey& key, Call handler);
    /// A null argument matches anything.
    void detach(const void* type, const Object* owner, const MethodKey* key);
    /// Listeners that `besides` owns do not count.
    bool listened(const void* type, const Object* besides) const;
    void dispatch(const void* type, const void* event);
    /// Raises an event on the parents, from the highest down, then here.
    void hand_on(const void* type, const void* event);

    std::shared_ptr<Listeners> _listeners;
    std::shared_ptr<Arena> _memory;
    EventDispatcher* _eventParent = nullptr;
};

} // namespace platform
