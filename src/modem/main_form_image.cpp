#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/number_text.h"
#include "base/trim.h"
#include "config/fe_root_section.h"
#include "modem/address_list.h"
#include "modem/main_form.h"

namespace voz {
namespace {

// Sections of the image and their parameter slots.
constexpr std::uint8_t TerminalSection = 1;
constexpr std::uint8_t TerminalDivisor = 1;
constexpr std::uint8_t InterfaceAddress = 2;

constexpr std::uint8_t RadioSection = 2;
constexpr std::uint8_t RadioConstant = 1;
constexpr std::uint8_t RadioAddress = 2;
constexpr std::uint8_t RadioBlock = 3;
constexpr std::uint8_t RetryCount = 4;
constexpr std::uint8_t RadioRateWordSlot = 6;

constexpr std::uint8_t RouteSection = 3;

constexpr std::uint8_t ModeSection = 4;
constexpr std::uint8_t AutoReset = 1;
constexpr std::uint8_t TimeBaseSlot = 2;
constexpr std::uint8_t ModemMode = 3;
constexpr std::uint8_t MemoryPages = 4;
constexpr std::uint8_t TermMode = 5;

constexpr std::uint8_t TimeOutSection = 5;

// The time-out fields: their slots in the time-out section and their read defaults.
struct TimeOutSlot {
    std::uint8_t slot;
    SpinEdit TForm1::*field;
    std::uint8_t readDefault;
};
constexpr std::array<TimeOutSlot, 6> TimeOutSlots{{
    {1, &TForm1::RzSpinEdit1, 10},
    {2, &TForm1::RzSpinEdit2, 7},
    {3, &TForm1::RzSpinEdit3, 63},
    {4, &TForm1::RzSpinEdit4, 1},
    {6, &TForm1::RzSpinEdit6, 10},
    {8, &TForm1::RzSpinEdit8, 10},
}};

// The meaning of this value is not known; modems expect it.
constexpr std::int32_t RadioConstantValue = 6358528;
constexpr std::string_view DefaultRoute{"\x00\x01\x01", 3};
// Route entries from this relay count on stand for "no route".
constexpr int NoRouteCount = 253;

std::uint8_t low8(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The terminal line's divisor of the modem's 691200 Hz clock for a speed.
std::uint16_t terminalDivisor(std::int32_t baud) {
    if (baud == 0) throw std::runtime_error("Division by zero");
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::trunc(691200.0 / baud - 1)));
}

std::int64_t terminalBaud(std::uint16_t divisor) {
    return 11059200 / ((divisor + 1) * 16);
}

// The route text of an entry: relays and destination, each followed by a blank.
std::string routeText(std::string_view entry) {
    const int relays = entry.empty() ? 0xFF : byteAt(entry, 0);
    std::string text;
    if (relays >= NoRouteCount) return text;
    for (std::size_t i = 2; i < entry.size() && i <= static_cast<std::size_t>(relays) + 2; ++i)
        text += std::to_string(byteAt(entry, i)) + " ";
    return text;
}

}  // namespace

void TForm1::SE_PathCountChange() {
    const int count = SE_PathCount.IntValue();
    SG.setRowCount(count + 1);
    for (int row = 1; row <= count; ++row)
        SG.setCell(0, row, row == 1 ? "[0]" : std::to_string(row - 1));
}

Bytes TForm1::BuildImage() {
    const auto root = NewRootSection();
    const auto terminal = root->GetSection(TerminalSection, true);
    terminal->SetWord(TerminalDivisor, terminalDivisor(StrToInt(CB_TerminalBR.Text())));
    terminal->SetByte(InterfaceAddress, low8(StrToInt(E_IntfNetID.Text())));

    const auto radio = root->GetSection(RadioSection, true);
    radio->SetInteger(RadioConstant, RadioConstantValue);
    radio->SetByte(RadioAddress, low8(StrToInt(E_RadioNetID.Text())));
    radio->SetInteger(RetryCount, StrToInt(Edit5.Text()));

    const auto routes = root->GetSection(RouteSection, true);
    for (int row = 1; row <= SE_PathCount.IntValue(); ++row) {
        const Bytes addresses =
            ParseAddressList(E_RadioNetID.Text() + " " + trimBlanks(SG.Cells(1, row)) + " ");
        const char relays =
            static_cast<char>(low8(static_cast<std::int64_t>(addresses.size()) - 2));
        routes->SetString(static_cast<std::uint8_t>(row - 1), relays + addresses);
    }

    const auto modes = root->GetSection(ModeSection, true);
    const EncodedRadioBlock encoded = EncodeRadioBlock();
    modes->SetByte(TimeBaseSlot, encoded.rate.TimeBase);
    radio->SetWord(RadioRateWordSlot, encoded.rate.RadioRateWord);
    radio->SetString(RadioBlock, encoded.block);

    modes->SetByte(AutoReset, low8(SE_AutoHeres.IntValue()));
    const auto timeOuts = root->GetSection(TimeOutSection, true);
    for (const TimeOutSlot& t : TimeOutSlots)
        timeOuts->SetByte(t.slot, low8((this->*t.field).IntValue()));

    modes->SetByte(ModemMode, low8(RG_ModemMode.ItemIndex()));
    modes->SetByte(MemoryPages, low8(SE_EEPROM.IntValue()));
    modes->SetByte(TermMode, low8(RG_TermMode.ItemIndex()));

    FESaveResult saved = root->SaveToBytes();
    if (!saved) throw std::runtime_error(saved.error);
    return std::move(saved.image);
}

void TForm1::ApplyImage(std::string_view image) {
    const auto root = OpenRootSection(image);
    const auto terminal = root->GetSection(TerminalSection, true);
    E_IntfNetID.setText(std::to_string(terminal->GetByte(InterfaceAddress, 254)));
    CB_TerminalBR.setText(std::to_string(terminalBaud(terminal->GetWord(TerminalDivisor, 35))));

    const auto radio = root->GetSection(RadioSection, true);
    E_RadioNetID.setText(std::to_string(radio->GetByte(RadioAddress, 254)));
    Edit5.setText(std::to_string(radio->GetByte(RetryCount, 5)));

    // The grid holds at most MaxRoutes routes; further entries are not shown.
    const auto routes = root->GetSection(RouteSection, true);
    for (int i = 0; i < MaxRoutes && routes->IsParam(static_cast<std::uint8_t>(i)); ++i) {
        const Bytes entry = routes->GetString(static_cast<std::uint8_t>(i), DefaultRoute);
        SE_PathCount.setValue(i + 1);
        SG.setCell(1, i + 1, trimBlanks(routeText(entry)));
    }

    DecodeRadioBlock(radio->GetString(RadioBlock, {}));

    const auto modes = root->GetSection(ModeSection, true);
    SE_AutoHeres.setValue(modes->GetByte(AutoReset, 0));
    const auto timeOuts = root->GetSection(TimeOutSection, true);
    for (const TimeOutSlot& t : TimeOutSlots)
        (this->*t.field).setValue(timeOuts->GetByte(t.slot, t.readDefault));

    const int modemMode = modes->GetByte(ModemMode, 0);
    RG_ModemMode.setItemIndex(modemMode >= 3 ? 0 : modemMode);
    SE_EEPROM.setValue(modes->GetByte(MemoryPages, 0));
    RG_TermMode.setItemIndex(modes->GetByte(TermMode, 0) >= 2 ? 1 : modes->GetByte(TermMode, 1));
}

void TForm1::ApplyVillagePreset() {
    RG_BAND.setItemIndex(1);
    ApplyBand();  // also when 868 Mhz was selected already
    SE_Freq.setValue(868.0);
    RG_BandWidth.setItemIndex(0);
    RG_Stair.setItemIndex(1);
    CB_TransmitPreFilter.setChecked(true);
    CB_Modulation.setChecked(true);
    CB_IQ_Amplify.setChecked(true);
    CB_FreqDeviation.setText("80");
    CB_RadioBR.setText("19200");
    CB_TerminalBR.setText("9600");
    CB_OutPower.setText("15");
    RG_ReceiveMode.setItemIndex(0);
    CB_BBFilter_Regulation.setChecked(true);
    RG_BBRegulation_Duration.setItemIndex(1);
    SE_AutoHeres.setValue(60);
    RG_ModemMode.setItemIndex(0);
    RG_TermMode.setItemIndex(1);
    SE_EEPROM.setValue(0);
    SE_PathCount.setValue(1);
    SG.setCell(1, 1, "1");
}

}  // namespace voz
