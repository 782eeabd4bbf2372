#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "devices/device.h"
#include "devices/psc3_4_eprom.h"
#include "devices/psc_requests.h"

namespace voz {

// A ПСЧ-3ТМ/ПСЧ-4ТМ meter addressed directly: its ASCII framing and answer recognition over
// the device engine. Callers give the payload as text; Answer() is the answer's data text.
class TPSC3_4 : public TDevice {
  public:
    using TDevice::TDevice;
    ~TPSC3_4() override;

    // Use the "@" request form: the password but no network number.
    bool AtForm = false;
    std::uint16_t NetNumber = psc::DefaultNetNumber;
    // At most 8 characters.
    std::string MeterPassword{psc::DefaultPassword};

    // The data of the last recognised answer.
    std::string AnswerData() const;

    static std::string PscSum(std::string_view bytes);

    Bytes BuildPacket(const std::string& Data) override;
    std::string ExtractAnswer(const Bytes& RxBuffer) override;
    bool RecogniseAnswer(Bytes& RxBuffer) override;
    // The meter has no block memory: reads give no data, writes do nothing.
    void ReadBlock(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                   std::uint8_t Memory) override;
    void WriteBlock(std::uint32_t Address, const std::string& HexData, std::uint8_t Memory,
                    std::uint32_t Count) override;

    TPSC3_4Eprom& Eprom() { return eprom_; }

  private:
    TPSC3_4Eprom eprom_;
    // Written by the reader while recognising.
    mutable std::mutex answerMutex_;
    std::string answerData_;
    // The network number answers must carry, as of the request sent.
    std::uint16_t requestNet_ = psc::DefaultNetNumber;
};

}  // namespace voz
