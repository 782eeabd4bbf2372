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
#include "modem/modem_engine.h"

namespace voz {

// Virtual time and a fake serial device: what went out on the line, and answers framed as
// a modem sends them.
struct FakeModemLine {
    VirtualEventLoop loop;
    test::FakeSerialBackend* device = new test::FakeSerialBackend(&loop.clock());

    static Bytes hex(std::string_view text) { return fromHex(text).value(); }

    // The payload of a frame on the line.
    static Bytes payloadOf(const Bytes& frame) {
        TProtocol_Ascii codec;
        codec.PutString(frame);
        return codec.TakeAnswer();
    }
    static Bytes framed(const Bytes& payload) { return TProtocol_Ascii().Encode(payload); }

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
};

// The engine alone. Answers are handed to it as the loop thread gets them from the reader.
struct EngineTest : ::testing::Test, FakeModemLine {
    TPort port{std::unique_ptr<SerialBackend>(device), loop.clock()};
    ModemEngine engine{loop, port};
    std::string shown;  // the last text, as a status bar shows it
    std::vector<ModemResult> results;

    EngineTest() {
        engine.progress.subscribe([this](const ModemProgress& p) { shown = p.text; });
        engine.finished.subscribe([this](const ModemResult& r) {
            shown = r.text;
            results.push_back(r);
        });
    }

    void answer(std::string_view payloadHex) { answerBytes(hex(payloadHex)); }
    void answerBytes(const Bytes& payload) { receive(framed(payload)); }
    void receive(const Bytes& chunk) { engine.receive(chunk); }
    const std::string& status() const { return shown; }
};

// The main form over the fake device: the window's handlers, fields and lists.
struct FormEngineTest : ::testing::Test, FakeModemLine {
    ScriptedUiServices ui;
    TForm1 form{loop, ui, std::unique_ptr<SerialBackend>(device)};
    ModemEngine& engine = form.Engine;

    void answer(std::string_view payloadHex) { answerBytes(hex(payloadHex)); }
    void answerBytes(const Bytes& payload) { receive(framed(payload)); }
    // Both of the port's consumers get the chunk on the loop thread: the lamps and the engine.
    void receive(const Bytes& chunk) {
        form.Port1ReceiveData(chunk);
        engine.receive(chunk);
    }
    const std::string& status() const { return form.StatusBar1.SimpleText(); }
};

}  // namespace voz
