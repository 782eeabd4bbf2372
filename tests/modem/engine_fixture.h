#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "fake_serial_backend.h"
#include "modem/main_form.h"

namespace voz {

// The main form on virtual time with its port on a fake device. Answers are handed to the
// form as the UI thread would get them from the reader.
struct EngineTest : ::testing::Test {
    VirtualEventLoop loop;
    ScriptedUiServices ui;
    test::FakeSerialBackend* device = new test::FakeSerialBackend(&loop.clock());
    TForm1 form{loop, ui, std::unique_ptr<SerialBackend>(device)};

    static Bytes hex(std::string_view text) { return fromHex(text).value(); }

    // The payload of a frame on the line.
    static Bytes payloadOf(const Bytes& frame) {
        TProtocol_Ascii codec;
        codec.PutString(frame);
        return codec.TakeAnswer();
    }

    // Payloads of everything sent so far, in order.
    std::vector<Bytes> sent() const {
        std::vector<Bytes> payloads;
        for (const auto& write : device->writes()) payloads.push_back(payloadOf(write.data));
        return payloads;
    }
    std::vector<std::uint64_t> sentTimes() const {
        std::vector<std::uint64_t> times;
        for (const auto& write : device->writes()) times.push_back(write.atMs);
        return times;
    }
    std::size_t sentCount() const { return device->writes().size(); }
    Bytes lastSent() const { return payloadOf(device->writes().back().data); }

    // An answer frame as a modem sends it: two request bytes, the code, the command, data.
    void answer(std::string_view payloadHex) {
        receive(form.Protocol_Ascii1.Encode(hex(payloadHex)));
    }
    void answerBytes(const Bytes& payload) { receive(form.Protocol_Ascii1.Encode(payload)); }
    void receive(const Bytes& chunk) { form.Port1ReceiveData(chunk); }

    const std::string& status() const { return form.StatusBar1.SimpleText(); }
};

}  // namespace voz
