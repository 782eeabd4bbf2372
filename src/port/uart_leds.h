#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "port/port_status.h"

namespace voz {

struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const TColor&) const = default;
};

// The sixteen-colour palette entries the lamps use.
namespace colors {
inline constexpr TColor clMaroon{128, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clLime{0, 255, 0};
inline constexpr TColor clOlive{128, 128, 0};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clPurple{128, 0, 128};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clTeal{0, 128, 128};
inline constexpr TColor clAqua{0, 255, 255};
inline constexpr TColor clGray{128, 128, 128};
}  // namespace colors

// One lamp: a caption over a coloured face. Grey while the line is inactive, otherwise
// bright when its state is set and dim when not.
class TOneLamp {
  public:
    TOneLamp(int index, std::string caption, TColor offColor, TColor onColor);

    int Index() const { return index_; }
    const std::string& Caption() const { return caption_; }
    TColor OffColor() const { return offColor_; }
    TColor OnColor() const { return onColor_; }
    TColor Color() const { return color_; }
    void SetState(bool on, bool active);

  private:
    int index_;
    std::string caption_;
    TColor offColor_;
    TColor onColor_;
    TColor color_;
};

// The strip of line-state lamps: TX and RX flashes and the modem lines. It does not talk to
// the port: the owner calls FlashTX/FlashRX from the port's send and receive events and
// UpdateStatus from a 50 ms timer.
class TUartLeds {
  public:
    enum Lamp { TX, RX, DTR, RTS, CTS, DSR, DCD, RI, LampCount };
    static constexpr std::uint8_t FlashLength = 5;

    TUartLeds();

    const TOneLamp& Lamps(int index) const { return lamps_[static_cast<std::size_t>(index)]; }

    void UpdateStatus(const TPortStatus& status, bool active);
    // May run on the port's reader: only stores the counter.
    void FlashTX() { txCounter_ = FlashLength; }
    void FlashRX() { rxCounter_ = FlashLength; }
    // Advances the flashes.
    void Tick();

  private:
    TOneLamp& lamp(Lamp which) { return lamps_[which]; }
    static void countDown(std::atomic<std::uint8_t>& counter);

    std::array<TOneLamp, LampCount> lamps_;
    // Relaxed: a lost update only shortens one flash.
    std::atomic<std::uint8_t> txCounter_{FlashLength};
    std::atomic<std::uint8_t> rxCounter_{FlashLength};
    bool active_ = false;
};

}  // namespace voz
