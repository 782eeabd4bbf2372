#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "gui/term_window.h"
#include "terminal/net_num_form.h"

namespace voz {
class TForm1;
}

namespace voz::gui {

class DumpWindow;

// The main window's terminal and memory windows. "&Terminal" posts an open request that is
// handled after the menu has returned: it makes the one terminal window if there is none,
// shows it and attaches its port link to the main window's port, every time. The memory
// window is made hidden at once and shown by ShowMemory.
class TerminalWindows final : public QObject {
    Q_OBJECT
  public:
    // The open request, the main window's message 0x41F.
    static constexpr int OpenTerminalEvent = 1000 + 0x41F;

    // `mainWindow` owns this object; the form outlives it.
    TerminalWindows(TForm1& form, QWidget* mainWindow);
    ~TerminalWindows() override;

    void RequestTerminal();
    void ShowMemory();

    TermWindow* terminal() const { return terminal_; }
    DumpWindow* memory() const { return memory_.get(); }

    // The ini file of a window: beside the program, or in the user's configuration folder.
    static std::string SettingsPath(std::string_view extension);

  protected:
    bool event(QEvent* event) override;

  private:
    void WMOpenTerminal();

    TForm1& form_;
    TNetNumForm netNum_;
    QPointer<TermWindow> terminal_;
    std::unique_ptr<DumpWindow> memory_;
};

}  // namespace voz::gui
