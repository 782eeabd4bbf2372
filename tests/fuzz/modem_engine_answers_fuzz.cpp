// Arbitrary bytes on the line while the command engine runs an operation: it must neither
// crash nor end a read with less than the whole image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "fake_serial_backend.h"
#include "modem/main_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    voz::VirtualEventLoop loop;
    voz::ScriptedUiServices ui;
    voz::TForm1 form{loop, ui, std::make_unique<voz::test::FakeSerialBackend>(&loop.clock())};
    const std::int32_t imageSize = form.ReadSize();  // the image read may change the pages
    // The first byte picks the operation and the remote mode.
    const std::uint8_t pick = data[0];
    form.CheckBox1.setChecked((pick & 0x80) != 0);
    switch (pick & 0x07) {
        case 0:
            form.ToolButton1.click();
            break;
        case 1:
            form.ToolButton4.click();
            break;
        case 2:
            form.SE_SearchFrom.setValue(1);
            form.SE_SearchTO.setValue(4);
            form.Button3.click();
            break;
        case 3:
            form.Button2.click();
            break;
        default:
            form.ToolButton2.click();
            break;
    }
    // The rest arrives in chunks separated by 0xFF 0x00, 100 ms apart.
    const voz::Bytes line(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t begin = 0; begin <= line.size();) {
        const std::size_t end = std::min(line.find(std::string("\xFF\x00", 2), begin), line.size());
        form.Port1ReceiveData(line.substr(begin, end - begin));
        loop.advance(100);
        begin = end + 2;
    }
    if (form.StatusBar1.SimpleText() == "Read OK" && form.BytesRead < imageSize) std::abort();
    return 0;
}
