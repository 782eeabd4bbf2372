/*
 * Moves radio settings between their form fields and RadioSettings. radioSettings reads the
 * fields, masking each index to the width the settings keep, and showRadioSettings writes them
 * back. ApplyBand sets the frequency range and starting value for the chosen band, and
 * ShowTimeUnits relabels the time fields for the chosen bit rate.
 */
#include <algorithm>
#include <cstdint>

#include "base/number_text.h"
#include "modem/main_form.h"

namespace voz {
namespace {

constexpr int DefaultDeviationKhz = 40;

}  // namespace

RadioSettings TForm1::radioSettings() {
    RadioSettings s;
    s.band = RG_BAND.ItemIndex();
    // Without a band the offset has no base; encoding refuses such settings.
    if (s.band >= 0 && !s.setFrequencyMhz(SE_Freq.Value())) s.band = -1;
    // Only the low bit is kept, so index 2 reads as 0 and index 3 as 1.
    s.bandwidth = RG_BandWidth.ItemIndex() & 1;
    s.stair = RG_Stair.ItemIndex() & 1;
    s.txPrefilter = CB_TransmitPreFilter.Checked();
    s.modulation = CB_Modulation.Checked();
    s.iqAmplify = CB_IQ_Amplify.Checked();
    // Text that is not a number reads as 40, and "300" is clamped to 255.
    s.deviationKhz = static_cast<std::uint8_t>(
        std::clamp(StrToIntDef(CB_FreqDeviation.Text(), DefaultDeviationKhz), 0, 255));
    // An unselected box is set to its first item, so the field and the settings agree.
    if (CB_RadioBR.ItemIndex() < 0) CB_RadioBR.setItemIndex(0);
    s.bitRate = CB_RadioBR.ItemIndex();
    if (CB_OutPower.ItemIndex() < 0) CB_OutPower.setItemIndex(0);
    s.outputPower = CB_OutPower.ItemIndex() & 3;
    s.receiveMode = RG_ReceiveMode.ItemIndex() & 1;
    s.bbFilterRegulation = CB_BBFilter_Regulation.Checked();
    s.bbRegulationDuration = RG_BBRegulation_Duration.ItemIndex() & 1;
    return s;
}

void TForm1::showRadioSettings(const RadioSettings& s) {
    RG_BAND.setItemIndex(s.band);
    if (s.band >= 0) {
        // A frequency outside the band's range is shown as it is, not moved into the range.
        const RadioBand& band = RadioBands[s.band];
        const double mhz = s.frequencyMhz();
        // The range widens to include the value: a 400-410 MHz band with 412 MHz gives a range of
        // 400-412.
        SE_Freq.setRange(std::min(band.minMhz, mhz), std::max(band.maxMhz, mhz));
        SE_Freq.setValue(mhz);
    } else {
        // With no band, the offset in half kHz is added to the shown value, so 200 adds 0.1 MHz.
        SE_Freq.setValue(SE_Freq.Value() + s.offsetHalfKhz / 2.0 / 1000.0);
    }

    RG_BandWidth.setItemIndex(s.bandwidth);
    RG_Stair.setItemIndex(s.stair);
    CB_TransmitPreFilter.setChecked(s.txPrefilter);
    CB_Modulation.setChecked(s.modulation);
    CB_IQ_Amplify.setChecked(s.iqAmplify);
    CB_FreqDeviation.setText(std::to_string(s.deviationKhz));
    // A negative bit rate leaves the current selection.
    if (s.bitRate >= 0) CB_RadioBR.setItemIndex(s.bitRate);
    // Called after the bit rate is set, since the unit labels are computed from it.
    ShowTimeUnits();

    CB_OutPower.setItemIndex(s.outputPower);
    RG_ReceiveMode.setItemIndex(s.receiveMode);
    CB_BBFilter_Regulation.setChecked(s.bbFilterRegulation);
    RG_BBRegulation_Duration.setItemIndex(s.bbRegulationDuration);
}

void TForm1::ApplyBand() {
    const int band = RG_BAND.ItemIndex();
    // With no band chosen, the frequency field is left as it is.
    if (band < 0) return;
    SE_Freq.setRange(RadioBands[band].minMhz, RadioBands[band].maxMhz);
    SE_Freq.setValue(RadioBands[band].selectMhz);
}

void TForm1::ShowTimeUnits() {
    const int row = CB_RadioBR.ItemIndex();
    // With no bit rate selected, the units show 0.
    const double units = row < 0 ? 0.0 : RadioBitRates[row].TimeBase / 43.0;
    const std::string shown = FloatToStrF(units, 1);
    L_AutoHeresUnit.setCaption("x " + shown + " мин");
    for (Label* label : {&L_Unit1, &L_Unit2, &L_Unit3, &L_Unit4, &L_Unit6, &L_Unit8})
        label->setCaption("x " + shown + " мc");
}

}  // namespace voz
