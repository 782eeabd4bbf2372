#pragma once

#include <string>

#include "base/realtime_event_loop.h"
#include "base/scripted_ui_services.h"
#include "modem/main_form.h"

namespace voz::cli {

// The main form without a window, on the real-time loop; its dialogs are answered by the
// command's arguments.
struct OfflineForm {
    RealTimeEventLoop loop;
    ScriptedUiServices ui;
    TForm1 form{loop, ui};

    // "Чтение с диска" of that file. Fails with the form's own message, printed with the file
    // name, and the exit code.
    void load(const std::string& path, int exitCode);
    // "Запись на диск" into that file; fails with exit code 1.
    void save(const std::string& path);
    // Fails when the form has shown a message.
    void failOnMessage(const std::string& path, int exitCode) const;
};

}  // namespace voz::cli
