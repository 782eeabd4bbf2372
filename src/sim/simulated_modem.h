#pragma once

#include <functional>
#include <string>
#include <thread>

#include "base/bytes.h"
#include "sim/answer_faults.h"
#include "sim/modem_behaviour.h"

namespace voz::sim {

struct LineOptions {
    unsigned baud = 9600;  // the modem hears only requests sent at this speed
    bool pace = false;     // send answers no faster than the line speed allows (10 bits a byte)
};

// Something the simulated modem did, for logs and tests.
struct SimEvent {
    enum class Kind {
        ClientOpened,  // somebody opened the device
        ClientClosed,  // the last user closed it; unread answers are gone
        Ignored,       // bytes sent at another line speed (`lineSpeed`)
        Request,       // a complete request frame (`data`: its payload)
        Answer,        // an answer goes out (`data`: its payload)
        Corrupted,     // an answer goes out with a wrong checksum
        Dropped,       // an answer is lost on purpose
        Lost,          // an answer came due while nobody had the device open
    };
    Kind kind;
    Bytes data;
    unsigned lineSpeed = 0;
};

using SimEventSink = std::function<void(const SimEvent&)>;

// A radio modem on the far side of a new pseudo-terminal. Its own thread reads requests,
// answers them through ModemBehaviour, and times the answers; the destructor stops it.
// Events are reported on that thread.
class SimulatedModem {
  public:
    // Throws std::system_error when no pseudo-terminal can be made.
    SimulatedModem(ModemConfig modem, LineOptions line, FaultOptions faults,
                   SimEventSink events = {});
    ~SimulatedModem();
    SimulatedModem(const SimulatedModem&) = delete;
    SimulatedModem& operator=(const SimulatedModem&) = delete;

    // The device a client opens, e.g. /dev/pts/3.
    const std::string& slavePath() const { return slavePath_; }

  private:
    class Worker;
    void closeAll();

    std::string slavePath_;
    int masterFd_ = -1;
    int slaveFd_ = -1;  // held so the master never hangs up between clients
    int watchFd_ = -1;  // inotify on the device: client opens and closes
    int wakeFd_ = -1;
    std::jthread thread_;
};

}  // namespace voz::sim
