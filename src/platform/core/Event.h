#pragma once
// A multicast callback. It starts with one shared empty handler, so raising it never needs an
// empty check; handlers run in the order added.
//
//   button.onClick += [] { ... };                 // lives as long as the event
//   hub.events.OnLaunch.Add(*this, [this](...) {  // lives as long as this behaviour
//       ...
//   });
//
// A handler added with an owner is dropped once the owner is destroyed: it is never run again,
// and its slot is given back at the next raise that is not nested in another raise.
#include "platform/core/Object.h"

#include <deque>
#include <functional>
#include <utility>

namespace platform {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    Event() { handlers.push_back({SharedEmpty(), {}}); }

    Event& operator+=(Handler handler) {
        if (handler) handlers.push_back({std::move(handler), {}});
        return *this;
    }

    Event& Add(const Object& owner, Handler handler) {
        if (handler) handlers.push_back({std::move(handler), owner.Id()});
        return *this;
    }

    // Handlers added while the event runs are run from the next raise on. A deque keeps each
    // handler in place while it runs, even when it adds another.
    void Invoke(Args... args) {
        const size_t count = handlers.size();
        bool ownerGone = false;
        ++raising;
        for (size_t i = 0; i < count; ++i) {
            if (!handlers[i].Alive()) {
                ownerGone = true;
                continue;
            }
            handlers[i].handler(args...);
        }
        --raising;
        if (ownerGone && raising == 0) DropEnded();
    }

    size_t HandlerCount() const { return handlers.size(); }

private:
    struct Entry {
        Handler handler;
        ObjectId owner;  // none: the handler lives as long as the event
        bool Alive() const { return owner.index == 0 || Object::Find(owner) != nullptr; }
    };

    void DropEnded() {
        std::erase_if(handlers, [](const Entry& entry) { return !entry.Alive(); });
    }

    static const Handler& SharedEmpty() {
        static const Handler empty = [](Args...) {};
        return empty;
    }

    std::deque<Entry> handlers;
    int raising = 0;
};

} // namespace platform
