// A modem that answers every read request correctly, while arbitrary bytes arrive between
// its answers (late copies, foreign frames, garbage, time passing): a read that ends well
// must hold exactly the modem's memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/virtual_event_loop.h"
#include "fake_serial_backend.h"
#include "modem/modem_engine.h"
#include "modem/modem_requests.h"
#include "port/port.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    voz::VirtualEventLoop loop;
    auto* device = new voz::test::FakeSerialBackend(&loop.clock());
    voz::TPort port(std::unique_ptr<voz::SerialBackend>(device), loop.clock());
    voz::ModemEngine engine(loop, port);
    voz::Bytes memory;
    for (int i = 0; i < 4096; ++i) memory += static_cast<char>(i * 37 + 11);
    std::optional<voz::ModemResult> result;
    engine.finished.subscribe([&](const voz::ModemResult& r) {
        if (!result) result = r;
    });
    if (size > 0 && (data[0] & 1)) engine.setRemote(true);
    engine.read(0);

    voz::TProtocol_Ascii codec;
    std::size_t answered = 0;
    const voz::Bytes line(reinterpret_cast<const char*>(data), size);
    std::size_t begin = size > 0 ? 1 : 0;
    for (int step = 0; step < 400 && !result; ++step) {
        // The modem answers what was sent since, from its memory.
        for (; answered < device->writes().size(); ++answered) {
            codec.Reset();
            codec.PutString(device->writes()[answered].data);
            voz::Bytes request = codec.TakeAnswer();
            if (request.size() > 4 && voz::byteAt(request, 2) == 0xBF) {
                engine.receive(codec.Encode(voz::modem::answerTo(request, voz::modem::Result::Ok)));
                request = request.substr(4);
            }
            if (request.size() != 7 || voz::byteAt(request, 2) != 0x0B) continue;
            const std::size_t address = voz::byteAt(request, 4) | voz::byteAt(request, 5) << 8;
            const voz::Bytes answer = voz::modem::answerTo(
                request, voz::modem::Result::Ok, memory.substr(address, voz::byteAt(request, 6)));
            engine.receive(codec.Encode(answer));
        }
        // Then whatever the input holds, up to the next FF 00, and some time.
        if (begin < line.size()) {
            std::size_t end = line.find(std::string("\xFF\x00", 2), begin);
            if (end == std::string::npos) end = line.size();
            const voz::Bytes chunk = line.substr(begin, end - begin);
            engine.receive(chunk);
            begin = end + 2;
            loop.advance(!chunk.empty() && voz::byteAt(chunk, 0) == 0xFE ? 3000 : 100);
        } else {
            loop.advance(100);
        }
    }
    if (result && result->ok() && result->image != memory.substr(0, result->image.size()))
        std::abort();
    if (result && result->ok() && result->image.size() != 511) std::abort();
    return 0;
}
