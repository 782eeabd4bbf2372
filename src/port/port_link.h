#pragma once

#include <atomic>

#include "base/bytes.h"
#include "port/port_events.h"

namespace voz {

class TCustomPort;

// A consumer of one port's data. Data notifications may come on the port's reader thread.
// A subclass whose handlers use its own members must call setPort(nullptr) in its own
// destructor, before those members go.
class TCustomPortLink {
  public:
    TCustomPortLink() = default;
    // Leaves its port's list.
    virtual ~TCustomPortLink();
    TCustomPortLink(const TCustomPortLink&) = delete;
    TCustomPortLink& operator=(const TCustomPortLink&) = delete;

    TCustomPort* Port() const { return port_.load(); }
    // Leaves the current port and joins the end of the new one's list. When it returns, the
    // old port no longer calls this link, even if its reader was delivering; it may be
    // called from inside a notification. Call it from one thread at a time.
    void setPort(TCustomPort* port);

    virtual void DoReceiveData(const Bytes& AData) = 0;
    virtual void DoSendData(const Bytes& AData) = 0;

  private:
    std::atomic<TCustomPort*> port_{nullptr};
};

// The published link: each notification raises its event when assigned. It also gets the
// port's status changes, open and close. Assign the events before attaching.
class TPortLink : public TCustomPortLink {
  public:
    ~TPortLink() override;

    void DoReceiveData(const Bytes& AData) override;
    void DoSendData(const Bytes& AData) override;
    virtual void DoChangeStatus(TPort& APort, const TPortStatus& APortStatus);
    virtual void DoOpen(TPort& APort);
    virtual void DoClose(TPort& APort);

    TDataEvent OnReceiveData;
    TDataEvent OnSendData;
    TPortStatusEvent OnChangeStatus;
    TPortEvent OnOpen;
    TPortEvent OnClose;
};

}  // namespace voz
