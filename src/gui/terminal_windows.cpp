/*
 * Owns the main window's terminal and memory windows. The memory window is made with this object
 * and linked to the main form's port at once. The terminal window is made only when the posted
 * open event comes back through event(). It is held in a QPointer, so after it destroys itself on
 * close the pointer reads null and the next request builds a fresh one.
 */
#include "gui/terminal_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStandardPaths>

#include "gui/dump_window.h"
#include "gui/term_window.h"
#include "modem/main_form.h"
#include "terminal/dump_form.h"
#include "terminal/settings_file_path.h"
#include "terminal/term_form_settings.h"

namespace voz::gui {

TerminalWindows::TerminalWindows(TForm1& form, QWidget* mainWindow)
    : QObject(mainWindow),
      form_(form),
      netNum_(form.ui()),
      memory_(std::make_unique<DumpWindow>(form.loop(), form.ui(),
                                           SettingsPath(TDumpForm::Extension))) {
    memory_->form().setPort(&form.Port1);
}

// A QPointer does not own its window; when the terminal has already closed, data() is null and the
// delete does nothing.
TerminalWindows::~TerminalWindows() {
    // The terminal goes before the port it listens to.
    delete terminal_.data();
}

std::string TerminalWindows::SettingsPath(std::string_view extension) {
    // Through UTF-16, so that a folder name outside the ANSI code page survives on Windows.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const std::u8string path =
        SettingsFilePath(QCoreApplication::applicationFilePath().toStdU16String(), extension,
                         userFolder.toStdU16String())
            .u8string();
    // Copies the UTF-8 code units one to one into a plain std::string.
    return std::string(path.begin(), path.end());
}

void TerminalWindows::RequestTerminal() {
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(OpenTerminalEvent)));
}

bool TerminalWindows::event(QEvent* event) {
    if (event->type() == OpenTerminalEvent) {
        WMOpenTerminal();
        return true;
    }
    return QObject::event(event);
}

void TerminalWindows::WMOpenTerminal() {
    if (!terminal_)
        terminal_ = new TermWindow(form_.loop(), form_.ui(), netNum_,
                                   SettingsPath(TermFormSettings::Extension));
    terminal_->show();
    terminal_->raise();
    terminal_->activateWindow();
    terminal_->form().PortLink1.setPort(&form_.Port1);
}

void TerminalWindows::ShowMemory() {
    memory_->show();
    memory_->raise();
}

}  // namespace voz::gui
