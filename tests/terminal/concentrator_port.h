#pragma once

#include <vector>

#include "devices/zereda_requests.h"
#include "port/custom_port.h"
#include "sim/concentrator_behaviour.h"
#include "sim/request_scanner.h"

namespace voz::test {

// A concentrator at the far end of the terminal's port, answering as soon as a frame is
// written (when `answering`).
class ConcentratorPort final : public TCustomPort {
  public:
    bool Active() const override { return true; }
    void setActive(bool) override {}
    void Flush() override {}
    void SendData(const Bytes& data) override {
        TCustomPort::SendData(data);
        scanner.put(data);
        while (auto request = scanner.next()) {
            requests.push_back(request->body);
            if (!answering) continue;
            if (auto body = behaviour.answer(request->body, 0))
                ReceiveData(zereda::asciiFraming().seal(*body));
        }
    }

    bool answering = true;
    sim::ConcentratorBehaviour behaviour{sim::ConcentratorConfig{}};
    sim::RequestScanner scanner;
    std::vector<Bytes> requests;
};

}  // namespace voz::test
