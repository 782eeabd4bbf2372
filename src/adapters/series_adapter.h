#pragma once

#include <cstdint>
#include <string>

#include "adapters/parameters_adapter.h"
#include "adapters/value_codec.h"

namespace voz {

// The per-device settings of the 4410.2 concentrator series, the request mask and the
// answer-time estimate. Catalogue members refine it with data.
class TZereda44102SeriesAdapter : public TParametersAdapter {
  public:
    static constexpr std::size_t SettingsLength = 42;  // 21 bytes as hex text

    explicit TZereda44102SeriesAdapter(TAdaptersEprom* AOwner);

    void Assign(const TCustomAdapter& Source) override;
    // A fresh adapter of this adapter's class, with the class's defaults.
    virtual std::unique_ptr<TZereda44102SeriesAdapter> CreateSibling(TAdaptersEprom* AOwner) const;

    std::unique_ptr<TZeredaDataBlock> ParseAnswer(std::string_view Answer,
                                                  TResultCode& Result) override;
    std::unique_ptr<TZeredaDataBlock> ParseRecord(std::string_view Record,
                                                  TResultCode& Result) override;

    // One byte per parameter: the number (0..39) of the concentrator request that delivers
    // it. Parameters beyond its end belong to no request.
    virtual std::string GetGroupTable() const;
    // The parameter's value in Settings, or -1 when it has no size or no setting flag.
    virtual Extended GetSetting(int Index) const;
    virtual void SetSetting(int Index, Extended Value);
    virtual int GetAddress() const;
    virtual void SetAddress(int AAddress);
    // The 40-bit request word, as 10 hex characters, for the parameters set in Mask.
    virtual std::string GetRequestMask(std::uint64_t Mask) const;
    // The milliseconds to allow for an answer carrying the parameters of MaskHigh:MaskLow.
    virtual int GetAnswerTime(std::int32_t MaskLow, std::int32_t MaskHigh) const;
    // 0, or -1 for archive and journal readings.
    virtual int ArchiveMode() const;

    // Appends " №" and GetAddress to the caption, or replaces the number after "№".
    void UpdateCaption();
    // Writes the request mask of the InBase parameters into settings bytes 16..20, keeping
    // bit 7 of byte 20.
    void StoreRequestMask();

    std::uint8_t Timeout = 0;  // units of 50 ms
    std::uint8_t Attempts = 4;
    std::uint8_t Address = 1;
    int ChannelExtra = 0;
    int LineCodeA = 0;
    int LineCodeB = 2;
    std::uint8_t BaudIndex = 0;
    std::uint8_t LineFlag = 0;
    std::string Settings = std::string(SettingsLength, '0');

  protected:
    // The groups of the parameters set in Mask, as bits of a 64-bit word.
    std::uint64_t RequestGroups(std::uint64_t Mask) const;
    // The bytes a parameter takes in a stored record.
    virtual int RecordFieldSize(int Index) const;
    // Whether parameter Index exists, has a size and allows settings access.
    bool IsSetting(int Index) const;
};

// The 10 hex characters of the five low bytes of a group word, least significant first.
std::string FormatRequestMask(std::uint64_t Groups);

}  // namespace voz
