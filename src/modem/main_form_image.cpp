/*
 * Moves the modem configuration between the form's fields and a ModemConfiguration.
 * fieldsConfiguration reads every field. showConfiguration writes a configuration out, then keeps
 * both that configuration (shown_) and what the fields read back (shownFields_). configuration()
 * compares the fields with that read-back and returns the shown values for the offset and modes
 * the user left alone, so values the fields cannot hold survive a round trip. Routes beyond the
 * grid's MaxRoutes rows wait in hiddenRoutes_ and rejoin the routes on read-back while the grid is
 * full.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/number_text.h"
#include "base/trim.h"
#include "modem/address_list.h"
#include "modem/configuration_choices.h"
#include "modem/main_form.h"

namespace voz {
namespace {

// The time-out fields in ModemConfiguration::timeOuts order.
constexpr std::array<SpinEdit TForm1::*, ModemConfiguration::TimeOutCount> TimeOutFields{
    &TForm1::RzSpinEdit1, &TForm1::RzSpinEdit2, &TForm1::RzSpinEdit3,
    &TForm1::RzSpinEdit4, &TForm1::RzSpinEdit6, &TForm1::RzSpinEdit8};

// Keeps the low byte, so 300 becomes 44.
std::uint8_t low8(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

void TForm1::SE_PathCountChange() {
    const int count = SE_PathCount.IntValue();
    // Row 0 is the header, so 3 routes need 4 rows, labelled "[0]", "1" and "2".
    SG.setRowCount(count + 1);
    for (int row = 1; row <= count; ++row)
        SG.setCell(0, row, row == 1 ? "[0]" : std::to_string(row - 1));
}

ModemConfiguration TForm1::configuration() {
    ModemConfiguration c = fieldsConfiguration();
    // Before any configuration has been shown there is nothing to keep, and the fields are taken
    // as they are.
    if (!shown_) return c;
    RadioSettings& radio = c.radio;
    // A field that still reads as it did right after showConfiguration was left untouched, so the
    // shown value, which the field may not reproduce, is returned instead.
    if (radio.band == shownFields_.radio.band &&
        radio.offsetHalfKhz == shownFields_.radio.offsetHalfKhz)
        radio.offsetHalfKhz = shown_->radio.offsetHalfKhz;
    if (c.modemMode == shownFields_.modemMode) c.modemMode = shown_->modemMode;
    if (c.termMode == shownFields_.termMode) c.termMode = shown_->termMode;
    return c;
}

ModemConfiguration TForm1::fieldsConfiguration() {
    ModemConfiguration c;
    c.terminalBaud = StrToInt(CB_TerminalBR.Text());
    c.interfaceAddress = low8(StrToInt(E_IntfNetID.Text()));
    c.radioAddress = low8(StrToInt(E_RadioNetID.Text()));
    c.retryCount = StrToInt(Edit5.Text());
    c.routes.clear();
    for (int row = 1; row <= SE_PathCount.IntValue(); ++row)
        c.routes.push_back(ParseAddressList(trimBlanks(SG.Cells(1, row)) + " "));
    // Routes beyond the grid come back only while the grid is full, so lowering the path count
    // drops them.
    if (SE_PathCount.IntValue() == MaxRoutes)
        c.routes.insert(c.routes.end(), hiddenRoutes_.begin(), hiddenRoutes_.end());
    c.radio = radioSettings();
    c.autoReset = low8(SE_AutoHeres.IntValue());
    for (std::size_t i = 0; i < TimeOutFields.size(); ++i)
        c.timeOuts[i] = low8((this->*TimeOutFields[i]).IntValue());
    c.modemMode = RG_ModemMode.ItemIndex();
    c.memoryPages = low8(SE_EEPROM.IntValue());
    c.termMode = RG_TermMode.ItemIndex();
    return c;
}

void TForm1::showConfiguration(const ModemConfiguration& c) {
    E_IntfNetID.setText(std::to_string(c.interfaceAddress));
    CB_TerminalBR.setText(std::to_string(c.terminalBaud));
    E_RadioNetID.setText(std::to_string(c.radioAddress));
    Edit5.setText(std::to_string(c.retryCount));

    // The grid holds at most MaxRoutes routes; further entries are not shown.
    const int shown = std::min(static_cast<int>(c.routes.size()), MaxRoutes);
    for (int i = 0; i < shown; ++i) {
        SE_PathCount.setValue(i + 1);
        SG.setCell(1, i + 1, trimBlanks(routeText(c.routes[i])));
    }
    // Must be set before the fieldsConfiguration call below, which appends these routes when the
    // grid is full.
    hiddenRoutes_.assign(c.routes.begin() + shown, c.routes.end());
    if (!hiddenRoutes_.empty()) StatusBar1.setSimpleText(hiddenRoutesNote());

    showRadioSettings(c.radio);
    SE_AutoHeres.setValue(c.autoReset);
    for (std::size_t i = 0; i < TimeOutFields.size(); ++i)
        (this->*TimeOutFields[i]).setValue(c.timeOuts[i]);
    // Unknown modes show their fallback item.
    RG_ModemMode.setItemIndex(c.modemMode >= static_cast<int>(ModemModeItems.size()) ? 0
                                                                                     : c.modemMode);
    SE_EEPROM.setValue(c.memoryPages);
    RG_TermMode.setItemIndex(c.termMode >= static_cast<int>(TermModeItems.size()) ? 1 : c.termMode);

    // Both snapshots are taken after every field is set, so configuration() compares against what
    // the fields read back now.
    shown_ = c;
    shownFields_ = fieldsConfiguration();
    const std::string note = outOfRangeNote(c);
    // Written after the hidden-routes note, so when both apply the status bar keeps this one.
    if (!note.empty()) StatusBar1.setSimpleText(note);
}

std::string TForm1::outOfRangeNote(const ModemConfiguration& c) const {
    std::string fields;
    const auto add = [&fields](const std::string& field) {
        // Names are joined with ", ", with no separator before the first.
        fields += (fields.empty() ? "" : ", ") + field;
    };
    // A band of -1 has no range to check against.
    if (c.radio.band >= 0) {
        const RadioBand& band = RadioBands[c.radio.band];
        const double mhz = c.radio.frequencyMhz();
        if (mhz < band.minMhz || mhz > band.maxMhz) add("SE_Freq " + FloatToStrF(mhz, 4));
    }
    if (c.modemMode >= static_cast<int>(ModemModeItems.size()))
        add("RG_ModemMode " + std::to_string(c.modemMode));
    if (c.termMode >= static_cast<int>(TermModeItems.size()))
        add("RG_TermMode " + std::to_string(c.termMode));
    if (fields.empty()) return {};
    return "Вне диапазона поля: " + fields + "; записывается как было";
}

std::string TForm1::hiddenRoutesNote() const {
    if (hiddenRoutes_.empty()) return {};
    // The total is the grid's MaxRoutes plus the hidden routes.
    return "Маршрутов " + std::to_string(MaxRoutes + hiddenRoutes_.size()) + ": в таблице первые " +
           std::to_string(MaxRoutes) + ", остальные сохраняются";
}

void TForm1::ApplyVillagePreset() {
    // Only the radio, terminal baud, auto reset, modes, memory pages and routes are set;
    // addresses, retry count and time-outs keep their values, and shown_ is not updated.
    const ModemConfiguration preset = villagePreset({});
    showRadioSettings(preset.radio);
    CB_TerminalBR.setText(std::to_string(preset.terminalBaud));
    SE_AutoHeres.setValue(preset.autoReset);
    RG_ModemMode.setItemIndex(preset.modemMode);
    RG_TermMode.setItemIndex(preset.termMode);
    SE_EEPROM.setValue(preset.memoryPages);
    SE_PathCount.setValue(static_cast<double>(preset.routes.size()));
    for (std::size_t i = 0; i < preset.routes.size(); ++i)
        SG.setCell(1, static_cast<int>(i) + 1, trimBlanks(routeText(preset.routes[i])));
}

}  // namespace voz
