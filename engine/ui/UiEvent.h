#pragma once
// The listener list of a control's event (a button's click, a slider's value change).
// Listeners run in the order they were added. A listener may carry an owner key, so a
// component can remove exactly the listeners it added ("remove and re-add, never twice")
// without keeping tokens. Safe to change while the event is being raised.
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine::ui {

template <typename... Args>
class UiEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    EventToken AddListener(Handler handler, const void* owner = nullptr) {
        EventToken t = event_.Subscribe(std::move(handler));
        owners_.push_back({t, owner});
        return t;
    }
    void RemoveListener(EventToken token) {
        event_.Unsubscribe(token);
        std::erase_if(owners_, [token](const Owned& o) { return o.token == token; });
    }
    // Removes every listener added with this owner key.
    void RemoveListenersOf(const void* owner) {
        if (!owner) return;
        for (const Owned& o : owners_)
            if (o.owner == owner) event_.Unsubscribe(o.token);
        std::erase_if(owners_, [owner](const Owned& o) { return o.owner == owner; });
    }
    void RemoveAllListeners() {
        event_.Clear();
        owners_.clear();
    }
    size_t ListenerCount() const { return event_.SubscriberCount(); }
    bool HasListenersOf(const void* owner) const {
        for (const Owned& o : owners_)
            if (o.owner == owner) return true;
        return false;
    }

    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    struct Owned {
        EventToken token;
        const void* owner;
    };
    Event<Args...> event_;
    std::vector<Owned> owners_;
};

}  // namespace engine::ui
