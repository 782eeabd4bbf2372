#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace voz {

// Model of one window control. A form owns its controls and its handlers read and write
// their properties; a view mirrors a control by subscribing to its changes.
class Control {
  public:
    using Listener = std::function<void()>;
    using ListenerId = std::size_t;

    explicit Control(std::string name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }

    const std::string& Hint() const { return hint_; }
    void setHint(std::string hint);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);

    // Called after any property of the control changed, by the program or by the user.
    ListenerId subscribe(Listener listener);
    void unsubscribe(ListenerId id);

  protected:
    // Tells every subscribed view that the control changed.
    void changed();
    // Stores `value` into `field` and notifies when it differs; returns whether it did.
    template <typename T>
    bool assign(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        changed();
        return true;
    }

  private:
    std::string name_;
    std::string hint_;
    bool enabled_ = true;
    bool visible_ = true;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace voz
