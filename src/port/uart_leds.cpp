/*
 * TOneLamp chooses grey, its on colour or its off colour from two flags. TUartLeds drives its
 * eight lamps from the modem-line status and from TX/RX counters that Tick counts down.
 */
#include "port/uart_leds.h"

#include <utility>

namespace voz {

TOneLamp::TOneLamp(int index, std::string caption, TColor offColor, TColor onColor)
    : index_(index),
      caption_(std::move(caption)),
      offColor_(offColor),
      onColor_(onColor),
      color_(offColor) {}

void TOneLamp::SetState(bool on, bool active) {
    // Inactive takes precedence, so an inactive line shows grey whatever its state.
    color_ = !active ? colors::clGray : on ? onColor_ : offColor_;
}

TUartLeds::TUartLeds()
    : lamps_{{
          {TX, "TX", colors::clMaroon, colors::clRed},
          {RX, "RX", colors::clGreen, colors::clLime},
          {DTR, "DTR", colors::clPurple, colors::clFuchsia},
          {RTS, "RTS", colors::clTeal, colors::clAqua},
          {CTS, "CTS", colors::clPurple, colors::clFuchsia},
          {DSR, "DSR", colors::clGreen, colors::clLime},
          {DCD, "DCD", colors::clOlive, colors::clYellow},
          {RI, "RI", colors::clNavy, colors::clBlue},
      }} {}

void TUartLeds::UpdateStatus(const TPortStatus& status, bool active) {
    active_ = active;
    lamp(CTS).SetState(status.CTS, active);
    lamp(DSR).SetState(status.DSR, active);
    lamp(RI).SetState(status.Ring, active);
    lamp(DCD).SetState(status.RLSD, active);
    lamp(DTR).SetState(status.DTR, active);
    // No RTS state is known.
    lamp(RTS).SetState(false, false);
    // Each status update also advances the flashes: a counter set to 5 reaches 0, and its lamp
    // goes dark, on the fifth tick.
    Tick();
}

void TUartLeds::countDown(std::atomic<std::uint8_t>& counter) {
    const std::uint8_t value = counter.load(std::memory_order_relaxed);
    // The counter stops at zero, so an idle one never wraps to 255.
    if (value != 0) counter.store(value - 1, std::memory_order_relaxed);
}

void TUartLeds::Tick() {
    countDown(rxCounter_);
    countDown(txCounter_);
    lamp(RX).SetState(rxCounter_.load(std::memory_order_relaxed) != 0, active_);
    lamp(TX).SetState(txCounter_.load(std::memory_order_relaxed) != 0, active_);
}

}  // namespace voz
