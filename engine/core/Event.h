#pragma once
// Publish/subscribe. Handlers run in subscription order. A handler may subscribe or
// unsubscribe (itself or others) while the event is being raised: a handler removed during
// the raise is not called afterwards, one added during the raise is called from the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <deque>

namespace engine {

using EventToken = std::uint64_t;

class EventBase {
public:
    virtual ~EventBase() = default;
    virtual void Unsubscribe(EventToken token) = 0;
};

// Unsubscribes on destruction, so a subscriber cannot forget to. Movable, not copyable.
class Connection {
public:
    Connection() = default;
    Connection(EventBase* event, EventToken token, std::weak_ptr<bool> eventAlive)
        : event_(event), token_(token), eventAlive_(std::move(eventAlive)) {}
    Connection(Connection&& o) noexcept { *this = std::move(o); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            event_ = o.event_;
            token_ = o.token_;
            eventAlive_ = std::move(o.eventAlive_);
            o.event_ = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (event_ && !eventAlive_.expired()) event_->Unsubscribe(token_);
        event_ = nullptr;
    }
    bool Connected() const { return event_ && !eventAlive_.expired(); }

private:
    EventBase* event_ = nullptr;
    EventToken token_ = 0;
    std::weak_ptr<bool> eventAlive_;
};

template <typename... Args>
class Event final : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        EventToken token = nextToken_++;
        handlers_.push_back({token, std::move(handler), true});
        return token;
    }

    // Subscribes and returns a connection that unsubscribes when it is destroyed.
    [[nodiscard]] Connection Connect(Handler handler) {
        return Connection(this, Subscribe(std::move(handler)), alive_);
    }

    void Unsubscribe(EventToken token) override {
        for (size_t i = 0; i < handlers_.size(); ++i) {
            if (handlers_[i].token == token && handlers_[i].live) {
                if (raising_ > 0) {
                    handlers_[i].live = false;
                    needsCompaction_ = true;
                } else {
                    handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    void Invoke(Args... args) {
        ++raising_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!handlers_[i].live) continue;
            // A deque keeps this entry in place if the handler subscribes more handlers.
            handlers_[i].handler(args...);
        }
        if (--raising_ == 0 && needsCompaction_) {
            std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
            needsCompaction_ = false;
        }
    }
    void operator()(Args... args) { Invoke(args...); }

    size_t SubscriberCount() const {
        size_t n = 0;
        for (const Entry& e : handlers_) n += e.live ? 1 : 0;
        return n;
    }
    bool HasSubscribers() const { return SubscriberCount() > 0; }
    void Clear() {
        if (raising_ > 0) {
            for (Entry& e : handlers_) e.live = false;
            needsCompaction_ = true;
        } else {
            handlers_.clear();
        }
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool live;
    };
    std::deque<Entry> handlers_;
    EventToken nextToken_ = 1;
    int raising_ = 0;
    bool needsCompaction_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
