// Any file content: loading never fails, and what the fields then show builds an image that
// loads back to the very same fields. The terminal speed is left out: its conversion to the
// modem's divisor and back rounds by design.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "modem/main_form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    voz::VirtualEventLoop loop;
    voz::ScriptedUiServices ui;
    voz::TForm1 form(loop, ui);
    form.ApplyImage(std::string_view(reinterpret_cast<const char*>(data), size));
    form.CB_TerminalBR.setText("19200");
    voz::Bytes image;
    try {
        image = form.BuildImage();
    } catch (const std::runtime_error&) {
        return 0;  // a block without a band is shown but not stored
    }
    voz::TForm1 again(loop, ui);
    again.ApplyImage(image);
    again.CB_TerminalBR.setText("19200");
    if (again.BuildImage() != image) std::abort();
    return 0;
}
