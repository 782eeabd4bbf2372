#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/adapter_registry.h"
#include "adapters/adapters_eprom.h"
#include "devices/date_time.h"

namespace voz {

// The configuration memory of the Zereda 4410.2 concentrator and its 4480-byte image.
class TZereda44102Eprom : public TAdaptersEprom {
  public:
    static constexpr int ScheduleSize = 120;
    static constexpr int ImageSize = 4480;
    static constexpr std::size_t PasswordAt = 4353;

    TZereda44102Eprom();

    std::uint8_t RamSize = 3;  // 32 KB units
    std::uint16_t MaxRecords = 0;
    std::uint8_t ReportPeriod = 0;
    std::uint8_t SpeedIndex = 0;
    std::uint8_t AdapterCount = 0;
    std::uint16_t RecordLength = 0;                  // as read from the image
    std::array<TDateTime, ScheduleSize> Schedule{};  // times of day; -1: not a valid time
    std::array<bool, ScheduleSize> ScheduleMarks{};
    int ScheduleCount = 1;
    bool HasText = false;
    int TextParam = 0;
    int TextPeriod = 0;  // ms, a multiple of 50
    std::string Text;    // code-page bytes as stored
    std::string PasswordHex = "31373334393532";
    int ClockCorrection = 0;  // -4999..5000
    TDateTime WinterSwitch = 0;
    TDateTime SummerSwitch = 0;
    int SpeedFlag = 0;
    int SpeedMode = 0;
    int DealerIndex = 3;
    int DealerFlag = 0;
    int DealerMode = 0;

    void Assign(const TCustomEprom& Source) override;
    int GetImageSize() const override { return ImageSize; }
    std::unique_ptr<TCustomEprom> Create() const override;
    int GetRecordLength() const override;
    int GetRecordCapacity() const override;
    int GetMemorySize() const override;
    std::uint16_t GetMaxAdapters() const override { return 128; }
    int GetPollsPerDay() const override;

    TResultCode ParseImage(std::string_view Image) override;
    TResultCode BuildImage(std::string& Image) override;

    // A poll time as this model's schedule holds it.
    virtual TDateTime ScheduleTime(int Hour, int Minute) const { return TimeOfDay(Hour, Minute); }

  protected:
    // The registry the descriptors' type codes are looked up in.
    virtual TConcentratorModel RegistryModel() const { return TConcentratorModel::Zereda44102; }

    // The image text to read: hex digits only, shorter images padded with 00 bytes; none when
    // the text is not hex bytes.
    std::optional<std::string> PaddedImage(std::string_view Image) const;
    // An image of the model's size, all 00.
    std::string BlankImage() const;

    // Bytes 12 and 13 (speed and dealer), with the dealer byte's default rule.
    void ReadSpeedByte(std::string_view Image, std::size_t At);
    TResultCode WriteSpeedByte(std::string& Image, std::size_t At) const;
    void ReadDealerByte(std::string_view Image, std::size_t At, int DefaultIndex);
    TResultCode WriteDealerByte(std::string& Image, std::size_t At) const;
    // Summer and winter switch dates, three bytes apart.
    void ReadSwitchDates(std::string_view Image, std::size_t At);
    TResultCode WriteSwitchDates(std::string& Image, std::size_t At) const;

    // The poll schedule (this model's form: a mark in bit 7 of the hour byte).
    virtual void ReadSchedule(std::string_view Image);
    virtual TResultCode WriteSchedule(std::string& Image) const;

    // The adapter list from `Count` descriptors from byte `At`.
    void ReadAdapters(std::string_view Image, std::size_t At, std::size_t Count);
    // The descriptors from byte `At`, refused when the list is longer than GetMaxAdapters.
    TResultCode WriteAdapters(std::string& Image, std::size_t At);
    // Descriptor bytes 3 (line) and 5 (attempts), which the models lay out differently; read
    // after the shared bytes, so that a model may add to what those set.
    virtual void ReadLineBytes(std::uint8_t Line, std::uint8_t Attempts,
                               TZereda44102SeriesAdapter& Adapter) const;
    virtual TResultCode LineBytes(const TZereda44102SeriesAdapter& Adapter, std::size_t Index,
                                  std::uint8_t& Line, std::uint8_t& Attempts) const;
    // How far an adapter's ChannelExtra may go: this model keeps it in the channel byte alone.
    virtual int ChannelExtraLimit() const { return 32; }
    // Whether the caption of a descriptor's adapter gets " №" and the address.
    virtual bool NumberedCaption(int) const { return true; }

  private:
    void ReadHeader(std::string_view Image);
    TResultCode WriteHeader(std::string& Image) const;
    void ReadText(std::string_view Image);
    TResultCode WriteText(std::string& Image) const;
    void ReadClockCorrection(std::string_view Image);
    TResultCode WriteClockCorrection(std::string& Image) const;
};

}  // namespace voz
