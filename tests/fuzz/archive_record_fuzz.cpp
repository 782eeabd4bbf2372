// Any record text decoded as a 4410.2 record and as a record of any kind of radio-channel base:
// decoding never crashes, a record comes back exactly when its length fits, and a record that
// fails its check or date has no blocks. Decoded even with a wrong check, as the archive page
// asks, the same record comes back with the same result.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "adapters/zereda44102_eprom.h"
#include "devices/archive_record.h"
#include "sim/simulated_archive.h"

namespace {

const voz::TZereda44102Eprom& configuration() {
    static const auto config = [] {
        auto c = std::make_unique<voz::TZereda44102Eprom>();
        c->ParseImage(voz::sim::DemoArchiveConfiguration());
        return c;
    }();
    return *config;
}

void checkOutcome(const voz::TZeredaRecord* record, const voz::TResultCode& result) {
    using namespace voz;
    if (result.ok() && record == nullptr) std::abort();
    if (record != nullptr &&
        (result.Code == records::BadCheck.Code || result.Text == records::BadDate.Text) &&
        !record->Blocks.empty())
        std::abort();
}

// The decoding of `text` with and without decoding a wrong check's record all the same.
template <typename Decode>
void checkBothWays(const std::string& text, Decode decode) {
    voz::TResultCode result;
    const auto record = decode(text, result, false);
    checkOutcome(record.get(), result);
    voz::TResultCode tolerantResult;
    const auto tolerant = decode(text, tolerantResult, true);
    if ((record == nullptr) != (tolerant == nullptr) || tolerantResult != result) std::abort();
    if (result.ok() && record->Blocks.size() != tolerant->Blocks.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    voz::TZeredaBase base;
    base.Kind = data[0] % 6;
    base.DateFormat = data[1] & 0x0F;
    base.DateFormat2 = data[1] >> 4 & 1;
    base.AdapterCount = data[2];
    base.AdapterBits.fill(data[3]);
    const std::string_view raw(reinterpret_cast<const char*>(data + 4), size - 4);
    // The bytes as they are (mostly no hex) and as the hex text of themselves.
    const std::string texts[] = {std::string(raw), voz::toHex(raw)};
    for (const std::string& text : texts) {
        checkBothWays(text, [](const std::string& t, voz::TResultCode& r, bool evenWithBadCheck) {
            return voz::DecodeZereda44102Record(t, configuration(), r, evenWithBadCheck);
        });
        base.RecordLength = static_cast<int>(text.size() / 2);
        checkBothWays(
            text, [&base](const std::string& t, voz::TResultCode& r, bool evenWithBadCheck) {
                return voz::DecodeBaseRecord(t, base, configuration(), r, evenWithBadCheck);
            });
    }
    return 0;
}
