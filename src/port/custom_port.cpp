/*
 * Keeps the list of links attached to a port and delivers send, receive and port-link
 * notifications to them, each under the port's recursive listener lock. A notification raises the
 * port's own event first and then walks a snapshot of the links, skipping any link that left the
 * list during the walk. TCustomPortLink, as a friend, adds and removes itself through attach and
 * detach.
 */
#include "port/custom_port.h"

#include <algorithm>
#include <mutex>

#include "port/port_link.h"

namespace voz {

TCustomPort::~TCustomPort() {
    std::unique_lock lock(listenerLock_);
    while (!links_.empty()) {
        TCustomPortLink* last = links_.back();
        // The lock is dropped around setPort so that the link can take it again to leave the list;
        // the loop runs until the list is empty.
        lock.unlock();
        last->setPort(nullptr);
        lock.lock();
    }
}

void TCustomPort::SendData(const Bytes& AData) {
    std::lock_guard lock(listenerLock_);
    if (OnSendData) OnSendData(AData);
    forEachLink([&](TCustomPortLink& link) { link.DoSendData(AData); });
}

void TCustomPort::ReceiveData(const Bytes& AData) {
    std::lock_guard lock(listenerLock_);
    if (OnReceiveData) OnReceiveData(AData);
    forEachLink([&](TCustomPortLink& link) { link.DoReceiveData(AData); });
}

std::vector<TCustomPortLink*> TCustomPort::Links() const {
    std::lock_guard lock(listenerLock_);
    return links_;
}

void TCustomPort::notifyPortLinks(const std::function<void(TPortLink&)>& notify) {
    std::lock_guard lock(listenerLock_);
    forEachLink([&](TCustomPortLink& link) {
        // The dynamic_cast passes over links that are not TPortLink.
        if (auto* portLink = dynamic_cast<TPortLink*>(&link)) notify(*portLink);
    });
}

void TCustomPort::attach(TCustomPortLink& link) {
    std::lock_guard lock(listenerLock_);
    // Attaching a link already in the list does nothing, so each link is called at most once per
    // notification.
    if (std::find(links_.begin(), links_.end(), &link) == links_.end()) links_.push_back(&link);
}

void TCustomPort::detach(TCustomPortLink& link) {
    std::lock_guard lock(listenerLock_);
    // Removes every occurrence of the link.
    std::erase(links_, &link);
}

void TCustomPort::forEachLink(const std::function<void(TCustomPortLink&)>& call) {
    // A listener may detach links (itself included) while the walk goes on: walk a copy and
    // skip whoever has left the list meanwhile.
    const std::vector<TCustomPortLink*> snapshot = links_;
    for (TCustomPortLink* link : snapshot) {
        // A link attached during the walk is not in the snapshot and waits for the next
        // notification.
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) call(*link);
    }
}

}  // namespace voz
