#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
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
#include "base/list_view.h"
#include "base/page_control.h"
#include "base/radio_group.h"
#include "base/spin_edit.h"
#include "base/status_bar.h"
#include "base/string_grid.h"
#include "base/timer.h"
#include "base/ui_services.h"
#include "modem/modem_configuration.h"
#include "modem/modem_engine.h"
#include "modem/radio_settings.h"
#include "port/line_use.h"
#include "port/port.h"
#include "port/port_link.h"
#include "port/serial_backend.h"
#include "port/uart_leds.h"

namespace voz {

// The configurator's main window without its view: the fields of the configuration page
// and the route page, and the handlers that convert between the fields, the radio register
// block, the configuration image and configuration files. Controls carry the names of the
// window's resources; a view binds to them by name.
class TForm1 {
  public:
    static constexpr std::string_view Caption = "DO-Dir Ireroridid";
    static constexpr std::string_view FileAccessError = "Ошибка доступа к файлу";
    static constexpr std::string_view FileFilter = "VOZ|*.Voz";
    static constexpr std::string_view FileExtension = "voz";
    static constexpr int MaxRoutes = 128;

    // Creates the controls with their resource values, then runs FormCreate.
    TForm1(EventLoop& loop, UiServices& ui);
    // The same with the port on another serial device (tests use a fake one).
    TForm1(EventLoop& loop, UiServices& ui, std::unique_ptr<SerialBackend> portBackend);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    EventLoop& loop() { return loop_; }
    UiServices& ui() { return ui_; }

    // ---- Tool bar
    Button ToolButton1;  // "Запись": write to the modem
    Button ToolButton2;  // "Чтение": read from the modem
    Button ToolButton7;  // "Запись на диск": SaveConfiguration
    Button ToolButton8;  // "Чтение с диска": LoadConfiguration
    Button ToolButton3;  // "Порт": port settings
    Button ToolButton4;  // "Определение скорости"
    Button ToolButton5;  // "Reset"
    Label ST_Version;

    // ---- Pages: "Конфигурация" and "Работа с путями"; tabs of the configuration page
    PageControl PageControl1;
    PageControl PageControl2;

    // ---- Configuration page
    ComboBox CB_TerminalBR;
    Edit E_IntfNetID;
    Edit E_RadioNetID;
    Edit Edit5;
    CheckBox CheckBox1;  // "Удаленный VOZ"
    Button Button4;
    SpinEdit SE_PathCount;
    StringGrid SG;  // route grid: column 0 route number, column 1 route text
    Edit E_customPath1;
    Button Button7;  // "Открыть"

    // ---- Radio tabs "(&1) RT" … "(&4) AD"
    RadioGroup RG_BAND;
    SpinEdit SE_Freq;
    RadioGroup RG_BandWidth;
    RadioGroup RG_Stair;
    CheckBox CB_TransmitPreFilter;
    CheckBox CB_Modulation;
    CheckBox CB_IQ_Amplify;
    ComboBox CB_FreqDeviation;
    ComboBox CB_RadioBR;
    ComboBox CB_OutPower;
    RadioGroup RG_ReceiveMode;
    CheckBox CB_BBFilter_Regulation;
    RadioGroup RG_BBRegulation_Duration;
    Button Button1;  // "Load defaults"

    // ---- Tab "(&5) TimeOut": each field with its unit label (rewritten by ShowTimeUnits)
    SpinEdit SE_AutoHeres;
    SpinEdit RzSpinEdit1;
    SpinEdit RzSpinEdit2;
    SpinEdit RzSpinEdit3;
    SpinEdit RzSpinEdit4;
    SpinEdit RzSpinEdit6;
    SpinEdit RzSpinEdit8;
    Label L_AutoHeresUnit;
    Label L_Unit1;
    Label L_Unit2;
    Label L_Unit3;
    Label L_Unit4;
    Label L_Unit6;
    Label L_Unit8;

    // ---- Tab "(&6) Mode"
    RadioGroup RG_ModemMode;
    SpinEdit SE_EEPROM;
    RadioGroup RG_TermMode;

    // ---- Page "Работа с путями" (the handlers belong to the route operations)
    Edit E_CustomPath;
    Button Button2;  // "Открыть"
    SpinEdit SE_SearchFrom;
    SpinEdit SE_SearchTO;
    SpinEdit RzSpinEdit5;
    Button Button8;  // "Вставить"
    Button Button3;  // "Искать"
    Button Button6;  // "прервать"
    Button Button5;  // "Продолжить"
    ListView LV_Neighbours;
    SpinEdit SE_selectedNet;
    Button Button9;  // "Обновить"
    ListView LV_selected;

    StatusBar StatusBar1;

    // Every control above, in declaration order; a view binds to them by Name().
    const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name, or nullptr.
    Control* findControl(std::string_view name) const;

    // One row of the time-out tab, in display order.
    struct TimeOutRow {
        std::string_view caption;
        SpinEdit& field;
        Label& unit;
    };
    std::array<TimeOutRow, 7> timeOutRows();

    // ---- Start-up
    // Grid hint and layout, default bit rate and power, the radio defaults, one route "2".
    void FormCreate();

    // ---- Radio register block
    // Fields -> settings. No band selected stays -1; no bit rate or power selected selects
    // the first.
    RadioSettings radioSettings();
    // Settings -> fields.
    void showRadioSettings(const RadioSettings& settings);
    // Fields -> 23-byte block. Throws std::runtime_error when no band is selected.
    EncodedRadioBlock EncodeRadioBlock() { return encodeRadioBlock(radioSettings()); }
    // Block -> fields; a block that is not 23 bytes long shows RadioBlockDefaults.
    void DecodeRadioBlock(std::string_view block) { showRadioSettings(decodeRadioBlock(block)); }
    // RG_BAND click: the frequency field's range and value for the selected band.
    void ApplyBand();
    // CB_RadioBR change: the unit labels of the time-out tab.
    void ShowTimeUnits();
    // "Load defaults".
    void Button1Click() { DecodeRadioBlock({}); }

    // ---- Configuration image
    // SE_PathCount change: the grid gets one row per route and its numbers anew.
    void SE_PathCountChange();
    // Fields -> value. Throws ConversionError for a field that cannot be converted. A value
    // shown that its field cannot hold (a frequency outside the band's range, an unknown
    // mode) comes back exactly as it was shown unless the user changed the field.
    ModemConfiguration configuration();
    // Value -> fields. Routes beyond the grid are kept and written back with the rest.
    void showConfiguration(const ModemConfiguration& configuration);
    // Empty, or says how many routes the grid does not show.
    std::string hiddenRoutesNote() const;
    // Fields -> image. Throws ConversionError (or another std::exception) for a field that
    // cannot be converted or a value that cannot be stored.
    Bytes BuildImage() { return encodeImage(configuration()); }
    // Image -> fields. Never fails: what the image lacks takes its default.
    void ApplyImage(std::string_view image) { showConfiguration(decodeImage(image).configuration); }
    // Menu "Templates" -> "Поселок, 868 Mhz".
    void ApplyVillagePreset();

    // ---- Configuration files
    // Save dialog, then the image into the chosen file; "Ошибка доступа к файлу" on failure,
    // and the file that was there stays as it was.
    void SaveConfiguration();
    // Open dialog, then the file's image into the fields; "Ошибка доступа к файлу" when the
    // file cannot be read.
    void LoadConfiguration();

    // Runs a started action; a field that cannot be converted (or any other failure) shows
    // its message and the action does not happen. Returns whether it completed.
    bool runGuarded(const std::function<void()>& action);

    // ---- Modem operations: each handler reads the fields it needs and starts the engine.
    void ToolButton1Click();   // "Запись"
    void ToolButton2Click();   // "Чтение"
    void ToolButton4Click();   // "Определение скорости"
    void BitBtn1Click();       // "Reset"
    void CheckBox1Click();     // "Удаленный VOZ"
    void Button2Click();       // "Открыть" on the path page
    void Button7Click();       // "Открыть" on the configuration page
    void OpenChannal1Click();  // route grid menu "OpenChannal"
    void Button3Click();       // "Искать"
    void Button5Click();       // "Продолжить"
    void Button6Click();       // "прервать"
    // Context menu request on the route grid; `row` is the row under the mouse, -1 for none.
    void SGContextPopup(int row);
    void Button8Click();  // "Вставить"
    void Button9Click();  // "Обновить"
    void Button4Click();

    // The lamps: every frame anybody sends or receives on the port.
    void Port1ReceiveData(const Bytes& chunk);
    void Port1SendData(const Bytes& chunk);

    std::int32_t PopupRow = 0;
    TUartLeds UartLeds1;
    Timer Timer2;  // the lamps

    TPort Port1;
    // Who talks on Port1: the engine while it runs, or another device (a concentrator);
    // the controls that start engine operations are closed while another holds the line.
    LineUse Port1Use;
    ModemEngine Engine;  // linked to Port1

  private:
    void wireHandlers();
    void wireEngine();
    void showError(const std::string& text);
    void engineFinished(const ModemResult& result);
    // The engine claims Port1 while it runs; the line controls follow who holds it.
    void followLineUse();
    // The controls whose handlers start an engine operation (or change the port under it).
    std::vector<Control*> lineControls();
    void showFoundPaths();

    // Routes of the last configuration shown that the grid has no rows for; they follow the
    // grid's routes while it holds all it can.
    std::vector<Bytes> hiddenRoutes_;
    // The last configuration shown, and what the fields made of it.
    std::optional<ModemConfiguration> shown_;
    ModemConfiguration shownFields_;
    ModemConfiguration fieldsConfiguration();
    // Status text naming the fields that could not show a value of `c` as it is.
    std::string outOfRangeNote(const ModemConfiguration& c) const;
    // Posted chunks run only while the form lives.
    std::shared_ptr<TForm1*> self_ = std::make_shared<TForm1*>(this);
    TPortLink lamps_;  // after Port1: it leaves the port before the port goes

    EventLoop& loop_;
    UiServices& ui_;
    std::vector<Control*> controls_;
};

}  // namespace voz
