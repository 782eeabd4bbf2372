#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "devices/device_rig.h"
#include "devices/zereda_requests.h"
#include "sim/concentrator_behaviour.h"
#include "sim/request_scanner.h"

namespace voz::test {

// The simulated concentrator's answers to every request in a frame a device wrote, each in its
// request's framing and `afterMs` later, at a fixed wall-clock time; `seen` gets each request
// body (device, sender, payload).
inline std::vector<DeviceRig::Reply> ConcentratorReplies(
    sim::ConcentratorBehaviour& behaviour, const Bytes& frame, std::uint32_t afterMs,
    const std::function<void(const Bytes& body)>& seen) {
    sim::RequestScanner scanner;
    scanner.put(frame);
    std::vector<DeviceRig::Reply> replies;
    while (auto request = scanner.next()) {
        seen(request->body);
        if (auto body = behaviour.answer(request->body, 1700000000000)) {
            replies.push_back({request->escaped ? zereda::escapedFraming().seal(*body)
                                                : zereda::asciiFraming().seal(*body),
                               afterMs});
        }
    }
    return replies;
}

}  // namespace voz::test
