#pragma once
// Multicast events. Handlers may be added or removed while the event is being raised:
// a handler added during a raise first runs on the next raise, a handler removed during a
// raise is not called any more, not even later in the same raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Disconnect(uint64_t id) = 0;
};
}  // namespace detail

// Identifies one handler of one event; disconnecting after the event is gone is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventStateBase> state, uint64_t id) : state_(std::move(state)), id_(id) {}

    void Disconnect() {
        if (auto s = state_.lock()) s->Disconnect(id_);
        state_.reset();
    }
    bool IsConnected() const { return !state_.expired() && id_ != 0; }

private:
    std::weak_ptr<detail::EventStateBase> state_;
    uint64_t id_ = 0;
};

// Disconnects its handler when it goes out of scope (or is reassigned).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.Disconnect(); }

    void Disconnect() { c_.Disconnect(); }
    bool IsConnected() const { return c_.IsConnected(); }

private:
    Connection c_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Handler h) {
        uint64_t id = ++state_->nextId;
        state_->slots.push_back({id, std::move(h), true});
        return Connection(std::weak_ptr<detail::EventStateBase>(state_), id);
    }

    void Raise(Args... args) {
        // Keep the state alive even if a handler destroys the event's owner.
        std::shared_ptr<State> s = state_;
        ++s->raising;
        const size_t count = s->slots.size();
        for (size_t i = 0; i < count && i < s->slots.size(); ++i) {
            if (!s->slots[i].live) continue;
            Handler h = s->slots[i].fn;  // a copy: the slot vector may grow during the call
            h(args...);
        }
        if (--s->raising == 0) s->Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    void Clear() {
        for (auto& slot : state_->slots) slot.live = false;
        state_->Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& slot : state_->slots) n += slot.live ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
        bool live;
    };
    struct State : detail::EventStateBase {
        std::vector<Slot> slots;
        uint64_t nextId = 0;
        int raising = 0;
        void Disconnect(uint64_t id) override {
            for (auto& slot : slots)
                if (slot.id == id) slot.live = false;
            Compact();
        }
        void Compact() {
            if (raising > 0) return;
            std::erase_if(slots, [](const Slot& s) { return !s.live; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
