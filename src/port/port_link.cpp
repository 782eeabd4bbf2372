/*
 * Lets a link join and leave a port's list of receivers, and lets the published link forward each
 * notification to its event only when one is assigned.
 */
#include "port/port_link.h"

#include "port/custom_port.h"

namespace voz {

TCustomPortLink::~TCustomPortLink() {
    setPort(nullptr);
}

void TCustomPortLink::setPort(TCustomPort* port) {
    // Assigning the same port returns early, so the link keeps its place in the list. Otherwise it
    // detaches from the old port before it stores and attaches the new one.
    TCustomPort* old = port_.load();
    if (old == port) return;
    if (old != nullptr) old->detach(*this);
    port_.store(port);
    if (port != nullptr) port->attach(*this);
}

TPortLink::~TPortLink() {
    // Detach before the events go, so a reader cannot call into a half-destroyed link.
    setPort(nullptr);
}

void TPortLink::DoReceiveData(const Bytes& AData) {
    if (OnReceiveData) OnReceiveData(AData);
}

void TPortLink::DoSendData(const Bytes& AData) {
    if (OnSendData) OnSendData(AData);
}

void TPortLink::DoChangeStatus(TPort& APort, const TPortStatus& APortStatus) {
    // The handler gets this local copy, not a reference to the caller's status object.
    const TPortStatus copy = APortStatus;
    if (OnChangeStatus) OnChangeStatus(APort, copy);
}

void TPortLink::DoOpen(TPort& APort) {
    if (OnOpen) OnOpen(APort);
}

void TPortLink::DoClose(TPort& APort) {
    if (OnClose) OnClose(APort);
}

}  // namespace voz
