#pragma once

#include <string>
#include <vector>

#include "adapters/adapter_class.h"
#include "adapters/series_adapter.h"

namespace voz {

// A series adapter whose tables and extra rules come from its catalogue class.
class TCatalogueAdapter : public TZereda44102SeriesAdapter {
  public:
    TCatalogueAdapter(const TAdapterClass& AClass, TAdaptersEprom* AOwner);

    const TAdapterClass& Class() const { return class_; }
    std::unique_ptr<TZereda44102SeriesAdapter> CreateSibling(
        TAdaptersEprom* AOwner) const override {
        return class_.Create(AOwner);
    }

    std::uint16_t GetDataSize(bool OnlyInBase) const override;
    std::string GetGroupTable() const override;
    int GetAddress() const override;
    void SetAddress(int AAddress) override;
    std::string GetRequestMask(std::uint64_t Mask) const override;
    int GetAnswerTime(std::int32_t MaskLow, std::int32_t MaskHigh) const override;
    int ArchiveMode() const override;

    // Writes a setting the class keeps in its settings block (a password, access level,
    // flag, text or the timer's values) from the user's texts, one per field. An input a
    // field cannot hold, or a setting the class does not keep, is refused and changes
    // nothing; the result's data is the settings text after the write.
    TSettingResult WriteSetting(TSettingKind Kind, const std::vector<std::string>& Texts);

  protected:
    int RecordFieldSize(int Index) const override;

  private:
    bool widerInRecords(int Index) const;
    // Writes the address into the settings as the class keeps it there.
    void WriteAddress(int AAddress);

    const TAdapterClass& class_;
};

}  // namespace voz
