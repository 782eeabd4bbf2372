#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/programm_desc.h"
#include "adapters/zereda44102_eprom.h"
#include "adapters/zereda_base.h"
#include "adapters/zereda_sender.h"

namespace voz {

// What a wrong checksum of the adapter list and of the base block report.
inline const TResultCode AdapterListChecksumError{1, "Неверная контрольная сумма списка адаптеров"};
inline const TResultCode BaseBlockChecksumError{1, "Неверная контрольная сумма описателей баз"};
// Followed by the base's number.
inline constexpr std::string_view BaseChecksumErrorText =
    "Неверная контрольная сумма описателя базы №";

// The configuration memory of the Zereda 4410.2RC concentrator: up to eight bases, a program,
// the sender, a second serial line. Its 18432-byte image is written only as far as it is used.
class TZereda44102RCEprom : public TZereda44102Eprom {
  public:
    static constexpr int ImageSize = 18432;
    static constexpr int HeaderSize = 768;
    static constexpr int FirstDescriptorAt = 768;
    // The descriptor count is one byte.
    static constexpr int MaxImageAdapters = 255;
    static constexpr int MaxText = 56;

    TZereda44102RCEprom();

    int CurrentBase = 0;
    std::array<TZeredaBase, TZeredaBase::Count> Bases{};
    int RamTop = 128;  // KB
    int EpromTop = 18;
    int FlashTop = 1024;
    TProgrammDesc Programm;
    int Line2Index = 2;
    int Line2Flag = 0;
    int Line2Mode = 0;
    int TextFlags = 0;  // 0..3
    int TextByte1 = 0;
    int TextByte2 = 0;
    int TextPeriod1 = 0;  // ms, a multiple of 50
    int TextPeriod2 = 0;
    TZeredaSender Sender;
    int WatchDog = 0;
    bool DailyRestart = false;
    int AuxTime = 0;  // a multiple of 800
    int AuxCode = 0;  // 0..15

    void Assign(const TCustomEprom& Source) override;
    int GetImageSize() const override { return ImageSize; }
    std::unique_ptr<TCustomEprom> Create() const override;
    int GetRecordLength() const override;
    // 0 while the current base has no record length.
    int GetRecordCapacity() const override;
    int GetMemorySize() const override;
    std::uint16_t GetMaxAdapters() const override { return 256; }

    bool HasProgram() const { return Programm.IsProgram(); }
    bool HasSender() const { return Sender.HasSender(); }

    // A poll time as the schedule holds it: a hair past the minute, so that 00:00 counts.
    TDateTime ScheduleTime(int Hour, int Minute) const override;

    // The adapter checksum's place: right after the last of `count` descriptors.
    static int Checksum2At(int count) { return FirstDescriptorAt + 32 * count; }

    // Reads a whole image (a shorter one as if padded with 00 bytes). A wrong checksum of the
    // header, the adapter list or the base block leaves the configuration as it was.
    TResultCode ParseImage(std::string_view Image) override;
    // The image cut to the used length; refuses what it cannot hold as it is.
    TResultCode BuildImage(std::string& Image) override;

  protected:
    TConcentratorModel RegistryModel() const override { return TConcentratorModel::Zereda44102RC; }
    void ReadSchedule(std::string_view Image) override;
    TResultCode WriteSchedule(std::string& Image) const override;
    void ReadLineBytes(std::uint8_t Line, std::uint8_t Attempts,
                       TZereda44102SeriesAdapter& Adapter) const override;
    TResultCode LineBytes(const TZereda44102SeriesAdapter& Adapter, std::size_t Index,
                          std::uint8_t& Line, std::uint8_t& Attempts) const override;
    // Bits 5 and 6 of ChannelExtra travel in the attempts byte.
    int ChannelExtraLimit() const override { return 128; }
    // Codes past the registry's (75 on) keep a bare caption.
    bool NumberedCaption(int Code) const override { return Code < 75; }

  private:
    TResultCode CheckedImage(std::string_view Image) const;
    void ReadHeader(std::string_view Image);
    TResultCode WriteHeader(std::string& Image) const;
    TResultCode ReadBases(std::string_view Image);
    TResultCode WriteBases(std::string& Image) const;
    void ReadText(std::string_view Image);
    TResultCode WriteText(std::string& Image) const;
    // The program code and the sender area must lie in the image beside the descriptors.
    TResultCode CheckAreas() const;
    int UsedLength() const;
};

}  // namespace voz
