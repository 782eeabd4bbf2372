#pragma once

namespace voz {

// Modem-line state: four inputs and the port's own DTR setting.
struct TPortStatus {
    bool CTS = false;
    bool DSR = false;
    bool Ring = false;
    bool RLSD = false;  // shown as DCD
    bool DTR = false;

    bool operator==(const TPortStatus&) const = default;
};

}  // namespace voz
