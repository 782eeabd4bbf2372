#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/button.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/event_loop.h"
#include "base/progress_bar.h"
#include "base/settings_store.h"
#include "base/signal.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "devices/zereda.h"
#include "port/custom_port.h"
#include "port/line_use.h"

namespace voz {

// The device's result when it failed, else success with the page's own text.
TResultCode ResultOr(const TZereda& device, const std::string& text);

// The concentrator window's connection: which concentrator to talk to and how (model, device
// id, framing, password, time-out, attempts), the device of that model, and the one way its
// pages talk to it: Run, which holds the shared line for the operation, attaches the device to
// the port, shows progress with "Стоп" and leaves the result's text in the status line.
class TConnectionBar {
  public:
    static constexpr std::string_view LineBusyText =
        "Линия занята: идёт операция модема, дождитесь её окончания";
    static constexpr std::string_view NoPortText = "Порт не выбран";

    TConnectionBar(EventLoop& loop, TCustomPort* port, LineUse& line);
    ~TConnectionBar();
    TConnectionBar(const TConnectionBar&) = delete;
    TConnectionBar& operator=(const TConnectionBar&) = delete;

    ComboBox CB_Model;     // "4410.2", "4410.2RC"
    SpinEdit SE_DeviceId;  // 255 accepts any device
    ComboBox CB_Framing;   // "ASCII", "BIN"
    Edit E_Password;       // sent before protected commands
    SpinEdit SE_TimeOut;   // ms per attempt
    SpinEdit SE_Attempts;
    StatusBar StatusLine;  // the last operation's text
    ProgressBar Progress;  // shown while an operation runs
    Button StopButton;     // "Стоп"

    zereda::Model Model() const;
    // The device of the chosen model; choosing another model makes a new one, with an empty
    // configuration, and tells OnDeviceChange.
    TZereda& Device() { return *device_; }
    Signal<> OnDeviceChange;
    // The device's configuration (both models' configurations extend the 4410.2's).
    TZereda44102Eprom& Configuration();
    // The configuration was read, loaded or edited, or a new device came: pages that show its
    // adapters follow. Who changes it tells.
    Signal<> OnConfigurationChange;
    // Within a running operation, reads the configuration when none was read or loaded (it
    // has no adapters); false, the reason in the device's result, when it could not.
    bool EnsureConfiguration(TZereda& device);

    // What an operation answers: the device's result, or a text of the page's own.
    using Action = std::function<TResultCode(TZereda&)>;
    // Runs `action` with the device on the port and answers whether it ran. It does not run
    // while another operation of this bar runs, while another party holds the line or when the
    // port will not open; the status line says why. The action's result (or the reason an
    // exception gives) is left in the status line.
    bool Run(const Action& action);
    // Leaves a result's text in the status line: the text alone for success, the code before
    // it for a failure.
    void ShowResult(const TResultCode& result);
    // The share of a long operation done, for the progress bar.
    void ShowProgress(std::uint64_t done, std::uint64_t total);
    // Set by "Стоп" until the next Run: loops over many requests end on it.
    bool StopRequested() const { return stopRequested_; }

    bool Busy() const { return busy_; }
    // Nothing runs here and nobody else holds the line: the pages' actions may start.
    bool ActionsOpen() const { return !busy_ && !line_.HeldByOther(this); }
    // ActionsOpen() may have changed.
    Signal<> OnActionsChange;
    // Every progress report of the device during Run.
    Signal<TDeviceDetailMode, const std::string&, int> OnDetail;

    void setPort(TCustomPort* port) { port_ = port; }

    void LoadSettings(SettingsStore& store, const std::string& section);
    void SaveSettings(SettingsStore& store, const std::string& section) const;

  private:
    void makeDevice();
    void applySettings();
    void showRunning(bool running);
    void detail(TDeviceDetailMode mode, const std::string& text, int tryNumber);

    EventLoop& loop_;
    TCustomPort* port_;
    LineUse& line_;
    std::unique_ptr<TZereda> device_;
    bool busy_ = false;
    bool stopRequested_ = false;
    Subscription<> lineChange_;
};

}  // namespace voz
