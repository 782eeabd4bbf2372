#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "base/number_text.h"
#include "modem/main_form.h"

namespace voz {
namespace {

constexpr int DefaultDeviationKhz = 40;

std::uint8_t bit(bool on, int position) {
    return static_cast<std::uint8_t>(on ? 1 << position : 0);
}

}  // namespace

TForm1::EncodedRadioBlock TForm1::EncodeRadioBlock() {
    const int band = RG_BAND.ItemIndex();
    if (band < 0) throw std::runtime_error("Не выбран диапазон частот");
    Bytes block(RadioBlockTemplate);
    auto byte = [&block](int i) -> std::uint8_t { return byteAt(block, i); };
    auto put = [&block](int i, int value) { block[i] = static_cast<char>(value & 0xFF); };

    const auto khz = static_cast<std::int64_t>(std::trunc((SE_Freq.Value() + 0.0005) * 1000));
    const auto offset = static_cast<std::uint16_t>((khz - RadioBands[band].baseKhz) * 2);
    put(7, offset >> 8);
    put(8, offset);

    put(1, (byte(1) & 0xFB) | (RG_BandWidth.ItemIndex() & 1) << 2);
    put(2, (byte(2) & 0x0C) | (RG_Stair.ItemIndex() & 1) << 7 |
               bit(CB_TransmitPreFilter.Checked(), 6) | bit(!CB_Modulation.Checked(), 5) |
               bit(CB_IQ_Amplify.Checked(), 4) | ((band + 1) & 3));
    put(3, std::clamp(StrToIntDef(CB_FreqDeviation.Text(), DefaultDeviationKhz), 0, 255));

    if (CB_RadioBR.ItemIndex() < 0) CB_RadioBR.setItemIndex(0);
    const RadioBitRate& rate = RadioBitRates[CB_RadioBR.ItemIndex()];
    put(4, (byte(4) & 0x80) | rate.code);

    if (CB_OutPower.ItemIndex() < 0) CB_OutPower.setItemIndex(0);
    put(6, (byte(6) & 0xC7) | (CB_OutPower.ItemIndex() & 3) << 4 |
               (RG_ReceiveMode.ItemIndex() & 1) << 3);
    put(14, (byte(14) & 0xFE) | bit(CB_BBFilter_Regulation.Checked(), 0));
    put(15, (byte(15) & 0x7F) | (RG_BBRegulation_Duration.ItemIndex() & 1) << 7);
    return {block, rate};
}

void TForm1::DecodeRadioBlock(std::string_view block) {
    if (block.size() != RadioBlockSize) block = RadioBlockDefaults;
    auto byte = [block](int i) { return byteAt(block, i); };
    auto isSet = [&byte](int i, int position) { return (byte(i) >> position & 1) != 0; };

    const auto offset = static_cast<std::int16_t>(byte(7) << 8 | byte(8));
    const int band = byte(2) & 3;
    RG_BAND.setItemIndex(band - 1);
    if (band != 0) SE_Freq.setValue(RadioBands[band - 1].baseKhz / 1000.0);
    SE_Freq.setValue(SE_Freq.Value() + offset / 2.0 / 1000.0);

    RG_BandWidth.setItemIndex(isSet(1, 2));
    RG_Stair.setItemIndex(isSet(2, 7));
    CB_TransmitPreFilter.setChecked(isSet(2, 6));
    CB_Modulation.setChecked(!isSet(2, 5));
    CB_IQ_Amplify.setChecked(isSet(2, 4));
    CB_FreqDeviation.setText(std::to_string(byte(3)));

    const int code = byte(4) & 0x7F;
    const auto rate = std::find_if(RadioBitRates.begin(), RadioBitRates.end(),
                                   [code](const RadioBitRate& r) { return r.code == code; });
    if (rate != RadioBitRates.end())
        CB_RadioBR.setItemIndex(static_cast<int>(rate - RadioBitRates.begin()));
    ShowTimeUnits();

    CB_OutPower.setItemIndex(byte(6) >> 4 & 3);
    RG_ReceiveMode.setItemIndex(isSet(6, 3));
    CB_BBFilter_Regulation.setChecked(isSet(14, 0));
    RG_BBRegulation_Duration.setItemIndex(isSet(15, 7));
}

void TForm1::ApplyBand() {
    const int band = RG_BAND.ItemIndex();
    if (band < 0) return;
    SE_Freq.setRange(RadioBands[band].minMhz, RadioBands[band].maxMhz);
    SE_Freq.setValue(RadioBands[band].selectMhz);
}

void TForm1::ShowTimeUnits() {
    const int row = CB_RadioBR.ItemIndex();
    const double units = row < 0 ? 0.0 : RadioBitRates[row].TimeBase / 43.0;
    const std::string shown = FloatToStrF(units, 1);
    L_AutoHeresUnit.setCaption("x " + shown + " мин");
    for (Label* label : {&L_Unit1, &L_Unit2, &L_Unit3, &L_Unit4, &L_Unit6, &L_Unit8})
        label->setCaption("x " + shown + " мc");
}

}  // namespace voz
