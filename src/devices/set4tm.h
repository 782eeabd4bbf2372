#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "devices/device.h"
#include "devices/set4tm_requests.h"

namespace voz {

// A СЭТ-4ТМ meter addressed directly: its byte framing and answer recognition over the device
// engine. Callers build the payloads (hex text) and set AnswerLength before each request; the
// answer (Answer()) is the hex text of the answer's data.
class TSet4TM : public TDevice {
  public:
    using TDevice::TDevice;
    ~TSet4TM() override;

    // Expected answer length in bytes, counting the address byte and a one-byte check.
    std::uint32_t AnswerLength = 0;
    // set4tm::BinCheck or set4tm::CrcCheck.
    std::uint8_t CheckMode = set4tm::BinCheck;
    // The meter is reached through a GSM communicator.
    bool ViaGsm = false;
    // Clock of the last received chunk (ms of the loop's clock).
    std::uint64_t LastReceiveTick() const { return lastReceiveTick_.load(); }

    static std::uint16_t Crc16Modbus(std::string_view bytes);

    void DoReceiveData(const Bytes& AData) override;
    Bytes BuildPacket(const std::string& Data) override;
    std::string ExtractAnswer(const Bytes& RxBuffer) override;
    bool RecogniseAnswer(Bytes& RxBuffer) override;

  private:
    std::atomic<std::uint64_t> lastReceiveTick_{0};
    // The frame the reader matches answers against.
    std::mutex requestMutex_;
    Bytes request_;
};

}  // namespace voz
