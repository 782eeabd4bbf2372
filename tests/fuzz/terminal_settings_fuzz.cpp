// Any ini file text restored into the terminal and memory windows: never crashes, and every
// control stays within its items and limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/scripted_ui_services.h"
#include "base/virtual_event_loop.h"
#include "terminal/dump_form.h"
#include "terminal/ini_file_store.h"
#include "terminal/term_form.h"
#include "terminal/term_form_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    voz::IniFileSettingsStore store("fuzz.settings2", text);
    voz::VirtualEventLoop loop;
    voz::ScriptedUiServices ui;
    voz::TNetNumForm netNum(ui);
    voz::TTermForm term(loop, ui, netNum);
    (void)voz::TermFormSettings(store).Load(term);
    if (term.ChannelComboBox.ItemIndex() >= static_cast<int>(term.ChannelComboBox.Items().size()))
        std::abort();
    if (term.LenSpinEdit.Value() < 0 || term.LenSpinEdit.Value() > 255) std::abort();
    voz::TDumpForm dump(loop, ui);
    (void)dump.LoadSettings(store);
    (void)store.Text();
    return 0;
}
