/*
 * Each property setter goes through assign, which notifies only on a real change. Listeners are
 * kept by id in an ordered map, so they are called in the order they subscribed.
 */
#include "base/control.h"

#include <vector>

namespace voz {

void Control::setHint(std::string hint) {
    assign(hint_, std::move(hint));
}

void Control::setEnabled(bool on) {
    assign(enabled_, on);
}

void Control::setVisible(bool on) {
    assign(visible_, on);
}

Control::ListenerId Control::subscribe(Listener listener) {
    // Ids count up from 1, so a given id is handed out only once until the counter wraps.
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void Control::unsubscribe(ListenerId id) {
    listeners_.erase(id);
}

void Control::changed() {
    // A listener may subscribe or unsubscribe while being notified.
    std::vector<ListenerId> ids;
    // The ids are copied first: a listener added during the round is not called until the next
    // change, and one removed before its turn is skipped by the lookup below.
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (ListenerId id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        const Listener listener = it->second;  // survives its own unsubscription
        listener();
    }
}

}  // namespace voz
