/*
 * Builds the default settings (binary mode with the parity flag, 19200 baud, 8 data bits, one stop
 * bit, no parity, DTR on, RTS off) and copies one settings object into another.
 */
#include "port/port_settings.h"

namespace voz {

TPortSettings::TPortSettings() {
    dcb_.DCBlength = sizeof(TDCB);
    dcb_.Flags = dcb::fBinary | dcb::fParity;
    setBaudRate(19200);
    setDataBits(8);
    setStopBits(TStopBits::One);
    setParity(TParitys::None);
    setDTRControl(TDTRControl::DTR_ENABLE);
    setRTSControl(TRTSControl::RTS_DISABLE);
}

void TPortSettings::Assign(const TPortSettings& source) {
    if (&source == this) return;
    dcb_ = source.dcb_;
    portName_ = source.portName_;
    escapeXonXoff_ = source.escapeXonXoff_;
    escapeRTS_ = source.escapeRTS_;
}

}  // namespace voz
