/*
 * Holds the connection settings and the one device the pages talk through, and runs their
 * exchanges one at a time. Run claims the shared line, opens the port, copies the settings into
 * the device, runs a single action and releases everything again. OnActionsChange fires at both
 * the start and the end so the pages can update their controls. Changing the model replaces the
 * device, and with it the configuration, and this is announced through OnDeviceChange and
 * OnConfigurationChange.
 */
#include "concentrator/connection_bar.h"

#include <algorithm>
#include <exception>

#include "terminal/form_values.h"

namespace voz {

namespace {

// These are the indexes of "4410.2RC" in CB_Model and of "BIN" in CB_Framing.
constexpr int RcModel = 1;
constexpr int BinFraming = 1;

}  // namespace

TResultCode ResultOr(const TZereda& device, const std::string& text) {
    const TResultCode r = device.Result();
    // A successful device result becomes {0, text}. Otherwise the device's own code and text pass
    // through unchanged.
    return r.ok() ? TResultCode{0, text} : r;
}

TConnectionBar::TConnectionBar(EventLoop& loop, TCustomPort* port, LineUse& line)
    : CB_Model("CB_Model", ComboBox::Style::DropDownList, {"4410.2", "4410.2RC"}),
      SE_DeviceId("SE_DeviceId", {0, 255, 1, 10, 0}, 255),
      CB_Framing("CB_Framing", ComboBox::Style::DropDownList, {"ASCII", "BIN"}),
      E_Password("E_Password"),
      SE_TimeOut("SE_TimeOut", {100, 60000, 100, 1000, 0}, 5000),
      SE_Attempts("SE_Attempts", {1, 255, 1, 5, 0}, 3),
      StatusLine("StatusLine"),
      Progress("Progress"),
      StopButton("StopButton", "Стоп"),
      loop_(loop),
      port_(port),
      line_(line),
      lineChange_(line.OnChange, [this] { OnActionsChange(); }) {
    // OnChange is assigned only after these calls, so the initial choice does not run it, and the
    // makeDevice call below creates the first device.
    CB_Model.setItemIndex(RcModel);
    CB_Framing.setItemIndex(0);
    SE_DeviceId.setHint("255: любой концентратор");
    E_Password.setHint("Пароль для защищённых команд; пустой или заводской не посылается");
    CB_Model.OnChange = [this] {
        makeDevice();
        OnDeviceChange();
        OnConfigurationChange();
    };
    StopButton.OnClick.subscribe([this] {
        stopRequested_ = true;
        // Cancel goes to whichever device is current.
        device_->Cancel();
    });
    makeDevice();
    showRunning(false);
}

TConnectionBar::~TConnectionBar() = default;

zereda::Model TConnectionBar::Model() const {
    return CB_Model.ItemIndex() == RcModel ? zereda::Model::Zereda44102RC
                                           : zereda::Model::Zereda44102;
}

TZereda44102Eprom& TConnectionBar::Configuration() {
    // The reference cast throws std::bad_cast if the device's EPROM is not a TZereda44102Eprom.
    return dynamic_cast<TZereda44102Eprom&>(device_->Eprom());
}

bool TConnectionBar::EnsureConfiguration(TZereda& device) {
    // An empty adapter list is taken to mean no configuration has been read yet. On a failed read
    // this returns false, and the device's result holds the reason.
    if (!Configuration().Adapters.empty()) return true;
    if (!device.ReadConfiguration()) return false;
    OnConfigurationChange();
    return true;
}

void TConnectionBar::makeDevice() {
    // The new device replaces the old one together with its configuration. Its detail hook
    // forwards to detail.
    device_ = CreateZereda(Model(), loop_);
    device_->OnDetailedInfo = [this](TCustomDevice&, TDeviceDetailMode mode,
                                     const std::string& text,
                                     int tryNumber) { detail(mode, text, tryNumber); };
}

void TConnectionBar::applySettings() {
    TZereda& d = *device_;
    // The spin ranges 0..255 and 1..255 fit in uint8_t, and 100..60000 fits the time-out.
    d.DeviceId = static_cast<std::uint8_t>(SE_DeviceId.IntValue());
    d.ByteFraming = CB_Framing.ItemIndex() == BinFraming;
    // The password is cut to zereda::PasswordLength bytes of the string.
    d.Password = E_Password.Text().substr(0, zereda::PasswordLength);
    d.TimeOutMs = static_cast<std::uint32_t>(SE_TimeOut.IntValue());
    d.Transactions = static_cast<std::uint8_t>(SE_Attempts.IntValue());
}

bool TConnectionBar::Run(const Action& action) {
    // A call made while an action is running returns false and leaves the status line as it is.
    if (busy_) return false;
    if (line_.HeldByOther(this)) {
        StatusLine.setSimpleText(std::string(LineBusyText));
        return false;
    }
    if (port_ == nullptr) {
        StatusLine.setSimpleText(std::string(NoPortText));
        return false;
    }
    // A closed port would only let every request time out.
    if (!port_->Active()) port_->setActive(true);
    if (!port_->Active()) {
        StatusLine.setSimpleText(port_->OpenFailureText());
        return false;
    }
    applySettings();
    line_.Claim(this);
    busy_ = true;
    stopRequested_ = false;
    showRunning(true);
    OnActionsChange();

    TZereda& device = *device_;
    // The device holds the port only while the action runs and is detached again afterwards.
    device.setPort(port_);
    TResultCode result;
    // A std::exception becomes code 1 with its message, so busy_, the line and the controls are
    // still restored.
    try {
        result = action(device);
    } catch (const std::exception& e) {
        result = {1, e.what()};
    }
    device.setPort(nullptr);

    busy_ = false;
    showRunning(false);
    ShowResult(result);
    line_.Release(this);
    OnActionsChange();
    // True means the action ran, whatever its result was.
    return true;
}

void TConnectionBar::ShowResult(const TResultCode& result) {
    // For example, {0, "ok"} shows "ok" and {5, "timeout"} shows "5 timeout". A failure with empty
    // text shows an empty line.
    StatusLine.setSimpleText(result.ok() || result.Text.empty()
                                 ? result.Text
                                 : std::to_string(result.Code) + " " + result.Text);
}

void TConnectionBar::ShowProgress(std::uint64_t done, std::uint64_t total) {
    if (total == 0) return;
    // For example, 3 done of 8 gives 37. A done count above the total clamps to 100, and a zero
    // total is ignored.
    Progress.setPosition(static_cast<int>(std::min(done, total) * 100 / total));
}

void TConnectionBar::detail(TDeviceDetailMode mode, const std::string& text, int tryNumber) {
    // Only a start with text and a repeat change the status line, but every mode is forwarded to
    // OnDetail.
    if (mode == TDeviceDetailMode::dmStart && !text.empty()) StatusLine.setSimpleText(text);
    if (mode == TDeviceDetailMode::dmRepeat)
        StatusLine.setSimpleText(text + ": повтор " + std::to_string(tryNumber));
    OnDetail(mode, text, tryNumber);
}

void TConnectionBar::showRunning(bool running) {
    // The settings are locked while an action runs because applySettings copied them at its start.
    for (Control* c : std::initializer_list<Control*>{&CB_Model, &SE_DeviceId, &CB_Framing,
                                                      &E_Password, &SE_TimeOut, &SE_Attempts})
        c->setEnabled(!running);
    StopButton.setEnabled(running);
    Progress.setVisible(running);
    Progress.setPosition(0);
}

void TConnectionBar::LoadSettings(SettingsStore& store, const std::string& section) {
    FormValues values(store, section);
    values.Load(CB_Model);  // another model makes its device through OnChange
    // A negative index, when no usable value was stored, falls back to the RC model.
    if (CB_Model.ItemIndex() < 0) CB_Model.setItemIndex(RcModel);
    values.Load(SE_DeviceId);
    values.Load(CB_Framing);
    if (CB_Framing.ItemIndex() < 0) CB_Framing.setItemIndex(0);
    values.Load(SE_TimeOut);
    values.Load(SE_Attempts);
}

void TConnectionBar::SaveSettings(SettingsStore& store, const std::string& section) const {
    FormValues values(store, section);
    values.Save(CB_Model);
    values.Save(SE_DeviceId);
    values.Save(CB_Framing);
    values.Save(SE_TimeOut);
    values.Save(SE_Attempts);
}

}  // namespace voz
