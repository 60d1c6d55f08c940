/*
 * Keeps listeners in one list, in attach order, and calls the matching ones for each event.
 * Removal only marks a slot; the sweep that erases it waits until no dispatch walks the list, so
 * indexes stay valid and a running handler is not destroyed. A dispatch also holds the dispatcher,
 * the list and each owner it calls, since a listener may let go of them. With a parent, an event
 * first climbs to the top of the chain and is dispatched on the way back down.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Arena.h"

#include <algorithm>
#include <vector>

namespace platform {

/// Shared with every dispatch under way, so that it outlives a dispatcher that dies in a listener.
struct EventDispatcher::Listeners {
    struct Listener {
        Watch owner;
        MethodKey key;
        Call handler;
    };

    /// Gives a listener's memory back to where it came from.
    struct Release {
        Arena* memory;

        void operator()(Listener* listener) const noexcept
        {
            std::destroy_at(listener);
            Arena::deallocate(memory, listener, sizeof(Listener), alignof(Listener));
        }
    };

    /// The type stands outside the listener so that a dispatch scans one dense array. Null marks a removed slot.
    struct Slot {
        const void* type;
        std::unique_ptr<Listener, Release> listener;
    };

    explicit Listeners(std::shared_ptr<Arena> arena) : memory(std::move(arena)), slots(ArenaAllocator<Slot>(memory)) {}

    std::unique_ptr<Listener, Release> make(const Object& owner, const MethodKey& key, Call handler)
    {
        void* place = Arena::allocate(memory.get(), sizeof(Listener), alignof(Listener));
        try {
            return {::new (place) Listener{Watch(owner), key, std::move(handler)}, Release{memory.get()}};
        } catch (...) {
            // Building the listener may throw before a `Release` owns the memory, so it is given
            // back by hand.
            Arena::deallocate(memory.get(), place, sizeof(Listener), alignof(Listener));
            throw;
        }
    }

    std::shared_ptr<Arena> memory; ///< First, so that it goes last.
    std::vector<Slot, ArenaAllocator<Slot>> slots;
    int dispatches = 0;
    bool holes = false;

    // The handler stays in its slot until the sweep, because it may be the very one that is
    // running.
    void remove(Slot& slot)
    {
        slot.type = nullptr;
        holes = true;
    }

    void sweep()
    {
        // Dispatches nest when a listener emits again; only the end of the outermost one brings
        // the count to zero.
        if (dispatches > 0 || !holes)
            return;
        holes = false;
        // A handler's captures may reach back into this list as they die: let them go once it is in order.
        std::vector<std::unique_ptr<Listener, Release>> removed;
        for (Slot& slot : slots)
            if (!slot.type)
                removed.push_back(std::move(slot.listener));
        std::erase_if(slots, [](const Slot& slot) { return !slot.type; });
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::EventDispatcher(std::shared_ptr<Arena> memory) : _memory(std::move(memory)) {}

EventDispatcher::~EventDispatcher()
{
    // A dispatch still under way shares the list and will skip the slots marked here.
    if (_listeners)
        for (auto& slot : _listeners->slots)
            _listeners->remove(slot);
}

void EventDispatcher::attach(const void* type, const Object& owner, const MethodKey& key, Call handler)
{
    if (!_listeners)
        _listeners = std::allocate_shared<Listeners>(ArenaAllocator<Listeners>(_memory), _memory);
    // Handlers that die in the sweep may take this dispatcher with them; the copy keeps the list
    // whole until the end.
    const auto listeners = _listeners;

    const bool comparable = key != MethodKey{};
    for (auto& slot : listeners->slots) {
        if (slot.type != type)
            continue;
        // Attaching also clears out listeners of the same event whose owners have died.
        if (!slot.listener->owner)
            listeners->remove(slot);
        else if (comparable && slot.listener->owner.get() == &owner && slot.listener->key == key)
            return;
    }
    listeners->slots.push_back({type, listeners->make(owner, key, std::move(handler))});
    listeners->sweep();
}

void EventDispatcher::detach(const void* type, const Object* owner, const MethodKey* key)
{
    const auto listeners = _listeners;
    if (!listeners)
        return;
    for (auto& slot : listeners->slots) {
        if ((!type || slot.type == type) && (!owner || slot.listener->owner.get() == owner) &&
            (!key || slot.listener->key == *key))
            listeners->remove(slot);
    }
    listeners->sweep();
}

bool EventDispatcher::listened(const void* type, const Object* besides) const
{
    // A dead owner's slot may still be in the list, so it is left out here.
    return _listeners && std::ranges::any_of(_listeners->slots, [type, besides](const Listeners::Slot& slot) {
               return slot.type == type && slot.listener->owner && slot.listener->owner.get() != besides;
           });
}

void EventDispatcher::dispatch(const void* type, const void* event)
{
    // The callers have checked that the list exists. An event nobody listens to ends here, before
    // anything is held or counted.
    const auto first = std::ranges::find(_listeners->slots, type, &Listeners::Slot::type);
    if (first == _listeners->slots.end())
        return;

    const auto self = keep_alive();
    const auto listeners = _listeners;
    // Taken before the first call, so what is attached meanwhile lies beyond it. No slot is erased
    // while `dispatches` is above zero, so the list cannot shrink below it.
    const std::size_t count = listeners->slots.size();
    ++listeners->dispatches;
    for (auto i = static_cast<std::size_t>(first - listeners->slots.begin()); i < count; ++i) {
        // Found by index each time, since a listener that attaches another may make the vector
        // move its slots. The listener itself stays where it is.
        auto& slot = listeners->slots[i];
        if (slot.type != type)
            continue;
        if (const Object* owner = slot.listener->owner.get()) {
            const auto hold = owner->keep_alive();
            slot.listener->handler(*owner, event);
        } else {
            listeners->remove(slot);
        }
    }
    --listeners->dispatches;
    listeners->sweep();
}

void EventDispatcher::hand_on(const void* type, const void* event)
{
    // A listener up there may end this dispatcher's life or unlink it; it still hears what it raised.
    const auto self = keep_alive();
    // For a chain A, B, C with C at the top, an event raised on A reaches the listeners of C, then
    // B, then A.
    if (_eventParent->_eventParent)
        _eventParent->hand_on(type, event);
    else if (_eventParent->_listeners)
        _eventParent->dispatch(type, event);
    // Looked at only now, because a listener above may have attached the first one here.
    if (_listeners)
        dispatch(type, event);
}

} // namespace platform
