#pragma once
// A multicast callback. It starts with one shared empty handler, so raising it never needs an
// empty check; handlers run in the order added and are never removed (they end with their scene).
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    Event() { handlers.push_back(SharedEmpty()); }

    Event& operator+=(Handler handler) {
        if (handler) handlers.push_back(std::move(handler));
        return *this;
    }

    // Handlers added while the event runs are run from the next raise on.
    void Invoke(Args... args) const {
        const size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) handlers[i](args...);
    }

    size_t HandlerCount() const { return handlers.size(); }

private:
    static const Handler& SharedEmpty() {
        static const Handler empty = [](Args...) {};
        return empty;
    }
    std::vector<Handler> handlers;
};

} // namespace platform
