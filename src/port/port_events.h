#pragma once

#include <functional>

#include "base/bytes.h"
#include "port/port_status.h"

namespace voz {

class TPort;

// Received or sent bytes; there is no sender argument.
using TDataEvent = std::function<void(const Bytes& AData)>;
using TPortEvent = std::function<void(TPort& APort)>;
using TPortStatusEvent = std::function<void(TPort& APort, const TPortStatus& APortStatus)>;

}  // namespace voz
