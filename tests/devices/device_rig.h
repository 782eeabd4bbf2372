#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/virtual_event_loop.h"
#include "port/fake_serial_backend.h"
#include "port/port.h"
#include "port/port_link.h"

namespace voz::test {

// A port on a fake device and virtual time. What a device writes reaches `respond`, whose
// answers are handed to the device after the given delay, as its reader would hand them over.
struct DeviceRig {
    struct Reply {
        Bytes data;
        std::uint32_t afterMs = 0;
    };

    VirtualEventLoop loop;
    FakeSerialBackend* backend = new FakeSerialBackend(&loop.clock());
    TPort port{std::unique_ptr<SerialBackend>(backend), loop.clock()};
    TPortLink watcher;
    // Called with each frame written; the replies go to `target`.
    std::function<std::vector<Reply>(const Bytes& frame)> respond;
    TCustomPortLink* target = nullptr;

    DeviceRig() {
        port.Settings().setPortName("fake");
        watcher.OnSendData = [this](const Bytes& frame) {
            if (!respond || target == nullptr) return;
            for (auto& reply : respond(frame)) deliverAfter(reply.afterMs, reply.data);
        };
        watcher.setPort(&port);
        port.Open();
    }

    void deliverAfter(std::uint32_t ms, Bytes data) {
        auto id = std::make_shared<EventLoop::TimerId>();
        *id = loop.startTimer(ms, [this, id, data] {
            loop.stopTimer(*id);
            target->DoReceiveData(data);
        });
    }

    std::vector<FakeSerialBackend::Write> writes() const { return backend->writes(); }
};

}  // namespace voz::test
