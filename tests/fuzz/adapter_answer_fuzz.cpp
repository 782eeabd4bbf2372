// Any concentrator answer or stored record handed to any catalogue adapter: parsing never
// crashes, a block has one value per parameter, and the masks and times stay in range. The
// same bytes as the texts of a setting write: a refusal changes nothing, and no write touches
// the request mask or the length of the settings.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/adapter_class.h"
#include "adapters/catalogue_adapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    const auto classes = voz::AdapterClasses();
    const auto adapter = classes[data[0] % classes.size()].Create(nullptr);
    std::uint64_t mask = 0;
    std::memcpy(&mask, data + 1, sizeof mask);
    for (int i = 0; i < adapter->Count && i < 64; ++i) {
        adapter->Parameters[static_cast<std::size_t>(i)].InBase = (mask >> i) & 1;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 9), size - 9);

    voz::TResultCode result = voz::results::Ok;
    if (const auto block = adapter->ParseAnswer(text, result)) {
        if (block->Values.size() != static_cast<std::size_t>(adapter->Count)) std::abort();
    } else if (result.Code != voz::results::NoAdapterAnswer.Code) {
        std::abort();
    }
    const auto record = adapter->ParseRecord(text, result);
    if (!record || record->Values.size() != static_cast<std::size_t>(adapter->Count)) std::abort();

    if (adapter->GetRequestMask(mask).size() != 10) std::abort();
    if (adapter->GetAnswerTime(static_cast<std::int32_t>(mask),
                               static_cast<std::int32_t>(mask >> 32)) < 200)
        std::abort();
    adapter->StoreRequestMask();
    if (adapter->Settings.size() != voz::TZereda44102SeriesAdapter::SettingsLength) std::abort();

    std::vector<std::string> texts;
    for (std::size_t from = 0, comma = 0; comma != std::string_view::npos && texts.size() < 3;
         from = comma + 1) {
        comma = text.find(',', from);
        texts.emplace_back(
            text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    }
    const std::string before = adapter->Settings;
    const auto kind = static_cast<voz::TSettingKind>(data[1] % 5);
    if (adapter->WriteSetting(kind, texts).ok()) {
        if (adapter->Settings.size() != before.size() ||
            adapter->Settings.substr(32) != before.substr(32))
            std::abort();
    } else if (adapter->Settings != before) {
        std::abort();
    }
    adapter->Settings.replace(0, std::min<std::size_t>(text.size(), 42), text.substr(0, 42));
    adapter->SetAddress(adapter->GetAddress());
    return 0;
}
