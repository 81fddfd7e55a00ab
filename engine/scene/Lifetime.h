#pragma once
// Lifetime tokens: anything whose end others must notice (objects, components, scenes)
// owns a Lifetime; holders of a Watch() see it expire the moment the owner ends.
#include <memory>

namespace engine {

using LifeWatch = std::weak_ptr<const void>;

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeWatch Watch() const { return token_; }
    bool IsAlive() const { return token_ != nullptr; }

protected:
    // Every watcher tests absent from here on.
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_;
};

// A non-owning reference that tests absent once its target's lifetime has ended.
// T only needs to be complete where a Handle is made from a pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target) {
        if (target) watch_ = target->Watch();
    }
    Handle(T* target, LifeWatch watch) : ptr_(target), watch_(std::move(watch)) {}

    T* Get() const { return (ptr_ && !watch_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle once pointed at something that has ended since.
    bool IsDestroyed() const { return ptr_ && watch_.expired(); }
    void Reset() {
        ptr_ = nullptr;
        watch_.reset();
    }

    // Compares identity, alive or not (a destroyed target still equals its old handle).
    bool operator==(const Handle& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return Get() == p; }
    T* Raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    LifeWatch watch_;
};

}  // namespace engine
