/*
 * Builds TForm1. The constructor gives every control its resource name, start text, item list and
 * range, then gathers them in controls_ for lookup by name. It then sets hints and start values,
 * wires the control handlers and the engine, and runs FormCreate last to apply the defaults. Also
 * here are the name lookup, the rows of the time-out tab, and runGuarded, which turns any
 * std::exception thrown by an action into an error box titled with the caption.
 */
#include <algorithm>

#include "modem/configuration_choices.h"
#include "modem/main_form.h"

namespace voz {
namespace {

// Tooltip shared by the two single-route edits, E_customPath1 and E_CustomPath; its lines are
// separated by CRLF.
constexpr std::string_view CustomPathHint =
    "Ближайшая точка ретрансляции\r\nСледующая точка.......\r\nОконечный радиомодем\r\n"
    "(Вводятся сетевые адреса в радиоканале через пробелы)";
// The route grid's tooltip, which FormCreate sets rather than the constructor.
constexpr std::string_view RouteGridHint =
    "Ближайшая точка ретрансляции\r\nСледующая точка\r\n.......\r\nОконечный радиомодем\r\n"
    "(ВВодятся сетевые адреса в радиоканале через пробелы)";

// ByteRange is shared by the seven time-out fields; AddressRange is shared by the path page's
// address fields: SE_SearchFrom, SE_SearchTO, RzSpinEdit5 and SE_selectedNet.
constexpr SpinEdit::Range ByteRange{0, 255, 1, 5, 0};
constexpr SpinEdit::Range AddressRange{1, 254, 1, 10, 0};

// Copies a constexpr choice array into the owned strings that a control's item list takes.
template <std::size_t N>
std::vector<std::string> items(const std::array<std::string_view, N>& texts) {
    return {texts.begin(), texts.end()};
}

// Items follow the order of RadioBitRates, so CB_RadioBR's item index i stands for
// RadioBitRates[i].
std::vector<std::string> bitRateItems() {
    std::vector<std::string> items;
    for (const RadioBitRate& rate : RadioBitRates)
        items.push_back(std::to_string(rate.bitsPerSecond));
    return items;
}

// Items follow the order of RadioBands, so RG_BAND's item index picks the matching band entry.
std::vector<std::string> bandItems() {
    std::vector<std::string> items;
    for (const RadioBand& band : RadioBands) items.emplace_back(band.item);
    return items;
}

// Used by both LV_Neighbours and LV_selected, so the two lists show the same three columns.
std::vector<ListView::Column> pathColumns() {
    return {{"Addr", 80}, {"Time", 60}, {"Quality", 60}};
}

}  // namespace

// Members are initialised in declaration order. Timer2, Port1 and Engine are declared before loop_
// and ui_, so they must use the parameter loop: loop_ is not yet bound when they are built. Port1
// also comes before Engine, which takes it, and the backend is moved into Port1.
TForm1::TForm1(EventLoop& loop, UiServices& ui, std::unique_ptr<SerialBackend> portBackend)
    : ToolButton1("ToolButton1", ""),
      ToolButton2("ToolButton2", ""),
      ToolButton7("ToolButton7", ""),
      ToolButton8("ToolButton8", ""),
      ToolButton3("ToolButton3", ""),
      ToolButton4("ToolButton4", ""),
      ToolButton5("ToolButton5", "Reset"),
      ST_Version("ST_Version", "Версия: ?.?.??"),
      PageControl1("PageControl1", {"Конфигурация", "Работа с путями"}),
      PageControl2("PageControl2",
                   {"(&1) RT", "(&2) FS", "(&3) SW", "(&4) AD", "(&5) TimeOut", "(&6) Mode"}),
      CB_TerminalBR("CB_TerminalBR", ComboBox::Style::DropDown,
                    {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"}),
      E_IntfNetID("E_IntfNetID"),
      E_RadioNetID("E_RadioNetID"),
      Edit5("Edit5"),
      CheckBox1("CheckBox1", "Удаленный VOZ"),
      Button4("Button4", "Button4"),
      SE_PathCount("SE_PathCount", {1, MaxRoutes, 1, 10, 0}, 1),
      SG("SG", 2, 2),
      E_customPath1("E_customPath1"),
      Button7("Button7", "Открыть"),
      RG_BAND("RG_BAND", "Band", bandItems()),
      SE_Freq("SE_Freq", {902, 928, 0.001, 0.5, 3}, 915),
      RG_BandWidth("RG_BandWidth", "BB filter bandwidth", {"200 Khz", "600 Khz"}),
      RG_Stair("RG_Stair", "Pre-filter stair", {"10%", "20%"}),
      CB_TransmitPreFilter("CB_TransmitPreFilter", "Pre-filtering  in transmit mode"),
      CB_Modulation("CB_Modulation", "Modulation"),
      CB_IQ_Amplify("CB_IQ_Amplify", "I/Q amplifier"),
      CB_FreqDeviation("CB_FreqDeviation", ComboBox::Style::DropDown,
                       {"40", "55", "80", "160", "200"}),
      CB_RadioBR("CB_RadioBR", ComboBox::Style::DropDownList, bitRateItems()),
      CB_OutPower("CB_OutPower", ComboBox::Style::DropDownList, items(OutputPowerItems)),
      RG_ReceiveMode("RG_ReceiveMode", "Receiver mode",
                     {"Mode A (high sensitivity)", "Mode B (high linearity)"}),
      CB_BBFilter_Regulation("CB_BBFilter_Regulation", "Regulation of bandwidth of BB filter"),
      RG_BBRegulation_Duration("RG_BBRegulation_Duration", "Duration of regulation",
                               {"At startup of receiver", "Every minute"}),
      Button1("Button1", "Load defaults"),
      SE_AutoHeres("SE_AutoHeres", ByteRange, 32),
      RzSpinEdit1("RzSpinEdit1", ByteRange, 10),
      RzSpinEdit2("RzSpinEdit2", ByteRange, 7),
      RzSpinEdit3("RzSpinEdit3", ByteRange, 63),
      RzSpinEdit4("RzSpinEdit4", ByteRange, 1),
      RzSpinEdit6("RzSpinEdit6", ByteRange, 10),
      RzSpinEdit8("RzSpinEdit8", ByteRange, 10),
      L_AutoHeresUnit("L_AutoHeresUnit", ""),
      L_Unit1("L_Unit1", ""),
      L_Unit2("L_Unit2", ""),
      L_Unit3("L_Unit3", ""),
      L_Unit4("L_Unit4", ""),
      L_Unit6("L_Unit6", ""),
      L_Unit8("L_Unit8", ""),
      RG_ModemMode("RG_ModemMode", "Modem &mode", items(ModemModeItems)),
      SE_EEPROM("SE_EEPROM", {0, 255, 1, 10, 0}, 0),
      RG_TermMode("RG_TermMode", "Term Mode", items(TermModeItems)),
      E_CustomPath("E_CustomPath"),
      Button2("Button2", "Открыть"),
      SE_SearchFrom("SE_SearchFrom", AddressRange, 1),
      SE_SearchTO("SE_SearchTO", AddressRange, 16),
      RzSpinEdit5("RzSpinEdit5", AddressRange, 1),
      Button8("Button8", "Вставить"),
      Button3("Button3", "Искать"),
      Button6("Button6", "прервать"),
      Button5("Button5", "Продолжить"),
      LV_Neighbours("LV_Neighbours", pathColumns()),
      SE_selectedNet("SE_selectedNet", AddressRange, 1),
      Button9("Button9", "Обновить"),
      LV_selected("LV_selected", pathColumns()),
      StatusBar1("StatusBar1"),
      Timer2(loop, 50, true),
      Port1(std::move(portBackend), loop.clock()),
      Engine(loop, Port1),
      loop_(loop),
      ui_(ui) {
    // Lists every control in declaration order so that findControl and a view can reach each one
    // by Name(). A control added to the class but left out here stays out of reach of both.
    controls_ = {&ToolButton1,
                 &ToolButton2,
                 &ToolButton7,
                 &ToolButton8,
                 &ToolButton3,
                 &ToolButton4,
                 &ToolButton5,
                 &ST_Version,
                 &PageControl1,
                 &PageControl2,
                 &CB_TerminalBR,
                 &E_IntfNetID,
                 &E_RadioNetID,
                 &Edit5,
                 &CheckBox1,
                 &Button4,
                 &SE_PathCount,
                 &SG,
                 &E_customPath1,
                 &Button7,
                 &RG_BAND,
                 &SE_Freq,
                 &RG_BandWidth,
                 &RG_Stair,
                 &CB_TransmitPreFilter,
                 &CB_Modulation,
                 &CB_IQ_Amplify,
                 &CB_FreqDeviation,
                 &CB_RadioBR,
                 &CB_OutPower,
                 &RG_ReceiveMode,
                 &CB_BBFilter_Regulation,
                 &RG_BBRegulation_Duration,
                 &Button1,
                 &SE_AutoHeres,
                 &RzSpinEdit1,
                 &RzSpinEdit2,
                 &RzSpinEdit3,
                 &RzSpinEdit4,
                 &RzSpinEdit6,
                 &RzSpinEdit8,
                 &L_AutoHeresUnit,
                 &L_Unit1,
                 &L_Unit2,
                 &L_Unit3,
                 &L_Unit4,
                 &L_Unit6,
                 &L_Unit8,
                 &RG_ModemMode,
                 &SE_EEPROM,
                 &RG_TermMode,
                 &E_CustomPath,
                 &Button2,
                 &SE_SearchFrom,
                 &SE_SearchTO,
                 &RzSpinEdit5,
                 &Button8,
                 &Button3,
                 &Button6,
                 &Button5,
                 &LV_Neighbours,
                 &SE_selectedNet,
                 &Button9,
                 &LV_selected,
                 &StatusBar1};

    ToolButton1.setHint("Запись");
    ToolButton2.setHint("Чтение");
    ToolButton7.setHint("Запись на диск");
    ToolButton8.setHint("Чтение с диска");
    ToolButton3.setHint("Порт");
    ToolButton4.setHint("Определение скорости");
    // Index 1 is "Работа с путями", so the window opens on the route page.
    PageControl1.setActivePageIndex(1);

    CB_TerminalBR.setText("19200");
    CB_TerminalBR.setHint("Терминальная скорость");
    E_IntfNetID.setText("1");
    E_IntfNetID.setHint("Сетевой адрес [0..254]");
    E_RadioNetID.setText("1");
    E_RadioNetID.setHint("Сетевой адрес в радиоканале [0..254]");
    Edit5.setText("5");
    Edit5.setHint("Количество повторов");
    SG.setEditable(true);
    E_customPath1.setText("2");
    E_customPath1.setHint(std::string(CustomPathHint));

    SE_AutoHeres.setHint("Время пересброса модема");
    RzSpinEdit1.setHint(
        "Время \"тишины в эфире\"  для определения конца приема (защита от мусора в линии)");
    RzSpinEdit2.setHint("Пауза перед повторной передачей");
    RzSpinEdit3.setHint("Время переключения прием-передача");
    RzSpinEdit4.setHint("Время передачи минимального пакета");
    RzSpinEdit6.setHint("Межбайтный интервал для опеределения конца пакета с терминальной стороны");
    RzSpinEdit8.setHint("Время прослушивания эфиа для определения \"чистоты\" в эфире");
    // Index 0 selects "Common Mode" from ModemModeItems; index 1 below selects "TimeOUT" from
    // TermModeItems.
    RG_ModemMode.setItemIndex(0);
    RG_TermMode.setItemIndex(1);

    E_CustomPath.setText("2");
    E_CustomPath.setHint(std::string(CustomPathHint));
    LV_Neighbours.setRowSelect(true);
    LV_selected.setRowSelect(true);

    // FormCreate runs only after every control has its items and the handlers and engine are
    // connected.
    wireHandlers();
    wireEngine();
    FormCreate();
}

void TForm1::wireHandlers() {
    // The buttons take subscribers, while RG_BAND, CB_RadioBR and SE_PathCount each hold one
    // assigned handler, which a later assignment would replace. The lambdas capture this; TForm1
    // can be neither copied nor moved, so the pointer stays valid for the form's life.
    ToolButton7.OnClick.subscribe([this] { SaveConfiguration(); });
    ToolButton8.OnClick.subscribe([this] { LoadConfiguration(); });
    RG_BAND.OnClick = [this] { ApplyBand(); };
    CB_RadioBR.OnChange = [this] { ShowTimeUnits(); };
    SE_PathCount.OnChange = [this] { SE_PathCountChange(); };
    Button1.OnClick.subscribe([this] { Button1Click(); });
}

void TForm1::FormCreate() {
    SG.setHint(std::string(RouteGridHint));
    // Index 4 is the fifth entry of RadioBitRates; power index 3 is "15", the last item of
    // OutputPowerItems.
    CB_RadioBR.setItemIndex(4);
    CB_OutPower.setItemIndex(3);
    // An empty block is not 23 bytes long, so the fields show RadioBlockDefaults.
    DecodeRadioBlock({});
    SE_PathCount.setValue(1);
    SE_PathCountChange();  // the grid follows even when the count was 1 already
    SG.setColWidth(0, 30);
    SG.setColWidth(1, 100);
    // Heads the route-text column and gives the single route the address "2", the same as
    // E_customPath1's start text.
    SG.setCell(1, 0, "Маршрут");
    SG.setCell(1, 1, "2");
}

// Linear search by Name(). With two controls of the same name, the first in controls_ wins; an
// unknown name gives nullptr.
Control* TForm1::findControl(std::string_view name) const {
    const auto it =
        std::find_if(controls_.begin(), controls_.end(),
                     [name](const Control* control) { return control->Name() == name; });
    return it == controls_.end() ? nullptr : *it;
}

// Pairs each time-out field with its unit label in display order. The references point into this
// form, so the rows must not be kept beyond its life.
std::array<TForm1::TimeOutRow, 7> TForm1::timeOutRows() {
    return {{{"Авто-секир", SE_AutoHeres, L_AutoHeresUnit},
             {"Pkt_End", RzSpinEdit1, L_Unit1},
             {"t(Rsend)", RzSpinEdit2, L_Unit2},
             {"t(Rx/Tx)", RzSpinEdit3, L_Unit3},
             {"Мин t(Pkt)", RzSpinEdit4, L_Unit4},
             {"t(Byte to Byte)", RzSpinEdit6, L_Unit6},
             {"t(RX b TX)", RzSpinEdit8, L_Unit8}}};
}

// Catches only std::exception and its subclasses; anything else thrown propagates. For example, a
// ConversionError from configuration() shows its what() text, and the rest of the action never
// runs.
bool TForm1::runGuarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        showError(error.what());
        return false;
    }
}

// Every error box carries the window caption as its title.
void TForm1::showError(const std::string& text) {
    ui_.messageBox(std::string(Caption), text, UiServices::MessageKind::Error);
}

}  // namespace voz
