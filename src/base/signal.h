#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace voz {

// An event any number of parties may listen to, on one thread. A listener may subscribe or
// unsubscribe (itself or another) while being notified; one removed then is not called.
template <typename... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = std::size_t;

    Id subscribe(Listener listener) {
        const Id id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        return id;
    }
    void unsubscribe(Id id) { listeners_.erase(id); }
    bool empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        std::vector<Id> ids;
        ids.reserve(listeners_.size());
        for (const auto& entry : listeners_) ids.push_back(entry.first);
        for (const Id id : ids) {
            const auto it = listeners_.find(id);
            if (it == listeners_.end()) continue;
            const Listener listener = it->second;  // it may unsubscribe itself
            listener(args...);
        }
    }

  private:
    std::map<Id, Listener> listeners_;
    Id nextId_ = 1;
};

// Unsubscribes when it goes, for listeners that live shorter than the signal.
template <typename... Args>
class Subscription {
  public:
    Subscription() = default;
    Subscription(Signal<Args...>& signal, typename Signal<Args...>::Listener listener)
        : signal_(&signal), id_(signal.subscribe(std::move(listener))) {}
    ~Subscription() { reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : signal_(std::exchange(other.signal_, nullptr)), id_(other.id_) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            signal_ = std::exchange(other.signal_, nullptr);
            id_ = other.id_;
        }
        return *this;
    }
    void reset() {
        if (signal_) signal_->unsubscribe(id_);
        signal_ = nullptr;
    }

  private:
    Signal<Args...>* signal_ = nullptr;
    typename Signal<Args...>::Id id_ = 0;
};

}  // namespace voz
