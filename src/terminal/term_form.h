#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/button.h"
#include "base/bytes.h"
#include "base/check_box.h"
#include "base/combo_box.h"
#include "base/edit.h"
#include "base/event_loop.h"
#include "base/label.h"
#include "base/radio_group.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "base/timer.h"
#include "base/ui_services.h"
#include "port/port_link.h"
#include "terminal/net_num_form.h"
#include "terminal/send_payload.h"
#include "terminal/test_frames.h"
#include "terminal/traffic_view.h"

namespace voz {

// The terminal window without its view: the traffic of the port it is linked to, the send
// buffer with its format, the test frames, the macros and the transit controls. Received
// bytes wait in a locked buffer, the only thing the port's reader touches, and reach the
// view in batches every FlushIntervalMs; sent bytes are shown marked, after everything
// received before them.
class TTermForm {
  public:
    static constexpr std::string_view Caption = "Терминал";
    static constexpr std::string_view ChecksumCaption = "Контрольная сумма";
    static constexpr std::string_view NoCalculator = "Калькулятор не найден";
    static constexpr std::uint32_t FlushIntervalMs = 200;
    static constexpr int MacroCount = 10;

    TTermForm(EventLoop& loop, UiServices& ui, TNetNumForm& netNum);
    // Detaches PortLink1 before anything its handlers use goes.
    ~TTermForm();
    TTermForm(const TTermForm&) = delete;
    TTermForm& operator=(const TTermForm&) = delete;

    // ---- Controls, named as the window's resources
    TrafficView View;
    RadioGroup FormatRadioGroup;  // "Формат": "ASCII", "BIN"
    Edit ToSendEdit;              // "Буфер отправки"
    Button SendButton;            // "Отправить"
    CheckBox TransitCheckBox;
    Control TransitPanel;  // the transit controls the box switches on and off
    ComboBox ChannelComboBox;
    ComboBox OutSpeedComboBox;
    ComboBox InSpeedComboBox;
    ComboBox FormatComboBox;
    SpinEdit TimeOutSpinEdit;
    SpinEdit MarkerRxSpinEdit;  // shown in hexadecimal
    SpinEdit LenSpinEdit;
    ComboBox InterfaceComboBox;
    Label TransitAnswerLabel;
    Button PortButton;  // "Порт": no action
    Button CalcButton;  // "Калькулятор"
    Button Button1;     // "Макро": pops up the send menu
    StatusBar StatusLine;

    // The link the main window attaches to its port.
    TPortLink PortLink1;

    SendFormat Format() const;

    // ---- View menu
    void Clear();           // "Очистить"
    void CopyForSending();  // "Копировать для отправки"
    // "Контрольная сумма": `editSource` is the send buffer's selected (or whole) text when
    // that field has the focus; otherwise the view's selection is the source.
    void ShowChecksum(const std::optional<std::string>& editSource = std::nullopt);

    // ---- Send menu
    void SendTestFrame(TestFrame frame);
    // Captions of the items of "Выбрать макрос" and "Сохранить макрос": "n text".
    const std::vector<std::string>& SelectMacroItems() const { return selectMacroItems_; }
    const std::vector<std::string>& SaveMacroItems() const { return saveMacroItems_; }
    void SelectMacro(int n);  // 1 to 10: the macro into the send buffer
    void SaveMacro(int n);    // 1 to 10: the send buffer into the macro
    const std::string& Macro(int n) const { return macros_.at(n - 1); }
    void setMacro(int n, std::string text);

    // Moves what the reader collected into the view.
    void Flush();

    // Sends the payload through the transit channel when the transit box is ticked.
    std::function<void(const Bytes& payload)> OnTransitSend;
    // Starts a program by name; false when it cannot be started. The GUI sets it.
    std::function<bool(const std::string& program)> StartProgram;

  private:
    void receiveData(const Bytes& data);
    void sendData(const Bytes& data);
    void sendButtonClick();
    void calcButtonClick();
    void updateTransitPanel();

    UiServices& ui_;
    TNetNumForm& netNum_;
    std::array<std::string, MacroCount> macros_;
    std::vector<std::string> selectMacroItems_;
    std::vector<std::string> saveMacroItems_;

    std::mutex pendingMutex_;
    Bytes pending_;  // guarded by pendingMutex_
    Timer FlushTimer;
};

}  // namespace voz
