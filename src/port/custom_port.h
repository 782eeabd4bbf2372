#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "port/listener_lock.h"
#include "port/port_events.h"

namespace voz {

class TCustomPortLink;
class TPortLink;

// The listener side of a port: its own data events and the links attached to it, notified
// in that order. Listeners are called under one lock that attaching and detaching also take,
// so a link that has been detached is never called afterwards.
class TCustomPort {
  public:
    TCustomPort() = default;
    // Detaches every link, last first; their Port() reads none afterwards.
    virtual ~TCustomPort();
    TCustomPort(const TCustomPort&) = delete;
    TCustomPort& operator=(const TCustomPort&) = delete;

    virtual bool Active() const = 0;
    virtual void setActive(bool on) = 0;
    virtual void Flush() = 0;
    // What the user reads when the port would not open; empty when nothing is known.
    virtual std::string OpenFailureText() const { return {}; }
    // Raises OnSendData and each link's DoSendData; a real port writes first.
    virtual void SendData(const Bytes& AData);

    // The attached links in attachment order (a copy).
    std::vector<TCustomPortLink*> Links() const;

    // Received data arrives on the reader thread. Assign the events before opening.
    TDataEvent OnReceiveData;
    TDataEvent OnSendData;

  protected:
    // Raises OnReceiveData and each link's DoReceiveData.
    virtual void ReceiveData(const Bytes& AData);
    // Status, open and close go only to TPortLink links, in list order.
    void notifyPortLinks(const std::function<void(TPortLink&)>& notify);
    // Held during every notification. Recursive, so that a listener may send, close or
    // detach links from inside a notification.
    ListenerLock& listenerLock() const { return listenerLock_; }

  private:
    friend class TCustomPortLink;
    void attach(TCustomPortLink& link);
    void detach(TCustomPortLink& link);
    void forEachLink(const std::function<void(TCustomPortLink&)>& call);

    mutable ListenerLock listenerLock_;
    std::vector<TCustomPortLink*> links_;
};

}  // namespace voz
