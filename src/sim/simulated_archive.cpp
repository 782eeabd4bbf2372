/*
 * Builds the answers of a simulated concentrator's archive from its parsed configuration image.
 * Until configure runs, a default 4410.2 configuration is used. rcBase picks the radio-channel
 * base when one exists. periodMinutes and timeOf turn record numbers into times, and find turns a
 * time back into a number. record assembles date bytes, status, flags, made-up BCD value blocks
 * and a check byte. adapterValues serves current-value answers the same way.
 */
#include "sim/simulated_archive.h"

#include <algorithm>
#include <cmath>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "devices/zereda_requests.h"

namespace voz::sim {
namespace {

constexpr double MinutesPerDay = 1440.0;

// Digits that every codec reads, different from record to record and field to field.
Bytes valueBytes(std::size_t count, std::uint32_t seed) {
    Bytes out;
    for (std::size_t j = 0; j < count; ++j)
        out += static_cast<char>(zereda::ToBcd(static_cast<unsigned>((seed + 3 * j) % 100)));
    return out;
}

}  // namespace

void SimulatedArchive::configure(const Bytes& eprom, bool radioChannel) {
    if (radioChannel)
        config_ = std::make_unique<TZereda44102RCEprom>();
    else
        config_ = std::make_unique<TZereda44102Eprom>();
    // A short image is parsed as far as it goes. A longer one is cut to the model's image size
    // before it is hex-encoded for ParseImage.
    const std::size_t size = std::min<std::size_t>(eprom.size(), config_->GetImageSize());
    config_->ParseImage(toHex(std::string_view(eprom).substr(0, size)));
}

const TZeredaBase* SimulatedArchive::rcBase(std::uint8_t base) const {
    // The cast fails on a plain 4410.2 configuration, so every base index then has no base and
    // callers fall back to the single archive.
    const auto* rc = dynamic_cast<const TZereda44102RCEprom*>(config_.get());
    if (rc == nullptr || base >= rc->Bases.size()) return nullptr;
    return &rc->Bases[base];
}

std::uint32_t SimulatedArchive::periodMinutes(std::uint8_t base) const {
    if (const TZeredaBase* b = rcBase(base)) {
        // A year, a month, a day, an hour or a minute shared by PollCount polls.
        static constexpr std::uint32_t Periods[] = {525600, 43200, 1440, 60, 1};
        // An invalid period code falls back to an hour, and an invalid poll count to one. Example:
        // code 3 (an hour) with 4 polls gives 15 minutes. The max keeps the period at least one
        // minute when polls exceed it.
        const std::uint32_t period =
            b->PeriodCode >= 0 && b->PeriodCode < 5 ? Periods[b->PeriodCode] : 60u;
        const int polls = b->PollCount >= 1 && b->PollCount <= 127 ? b->PollCount : 1;
        return std::max(1u, period / static_cast<std::uint32_t>(polls));
    }
    const int polls = config_->GetPollsPerDay();
    // A configuration with no polls per day gets 30 minutes; 96 polls a day give 15.
    return polls <= 0 ? 30u : std::max(1u, static_cast<std::uint32_t>(1440 / polls));
}

TDateTime SimulatedArchive::timeOf(std::uint32_t number, std::uint8_t base) const {
    // TDateTime counts days, so minutes are divided by 1440. For example, record 8 with a
    // 15-minute period lies 120 minutes, about 0.0833 days, after the start.
    return options_.start + static_cast<double>(number) * periodMinutes(base) / MinutesPerDay;
}

Bytes SimulatedArchive::flagsAndBlocks(std::uint32_t number, const TZeredaBase* base) const {
    const std::size_t n = config_->Adapters.size();
    // Without a base every adapter gets a flag bit; with a base, only its AdapterCount first ones
    // do.
    const std::size_t flagged = base != nullptr ? static_cast<std::size_t>(base->AdapterCount) : n;
    // Every adapter answered, but each tenth record misses the first.
    Bytes flags((flagged + 7) / 8, '\xFF');
    if (!flags.empty() && number % 10 == 9) flags[0] = static_cast<char>(flags[0] & ~1);
    Bytes out = flags;
    for (std::size_t i = 0; i < n; ++i) {
        // Adapter i is stored only when bit i%8 of byte i/8 is set in the base's AdapterBits.
        if (base != nullptr && !(base->AdapterBits[i / 8 % 32] >> (i % 8) & 1)) continue;
        // The seed number + 7*i makes the digits differ between adapters within one record.
        out += valueBytes(config_->Adapters[i]->GetDataSize(true), number + 7 * i);
    }
    return out;
}

std::optional<Bytes> SimulatedArchive::record(std::uint32_t number, std::uint8_t base) const {
    const TZeredaBase* b = rcBase(base);
    Bytes out;
    if (b == nullptr) {
        // The plain model's record is its date bytes, a zero status byte, then the flags and
        // blocks.
        out = zereda::RecordDateBytes(timeOf(number), zereda::Year, zereda::Minute + 1) + '\0' +
              flagsAndBlocks(number, nullptr);
    } else {
        // Only kinds 1 to 3 keep records here; kind 4, other kinds and lengths below one give
        // none.
        if (b->Kind < 1 || b->Kind > 3 || b->RecordLength < 1) return std::nullopt;
        out = zereda::RecordDateBytes(timeOf(number, base), zereda::Year,
                                      static_cast<unsigned>(std::clamp(b->DateFormat, 0, 6)));
        // Periodic: status, flags, blocks; events and journal: made-up bytes.
        out += b->Kind == 1 ? '\0' + flagsAndBlocks(number, b)
                            : valueBytes(static_cast<std::size_t>(b->RecordLength), number);
        // Padding or cutting to RecordLength minus one leaves room for the check byte, so each
        // record fills exactly RecordLength bytes.
        out.resize(static_cast<std::size_t>(b->RecordLength) - 1, '\0');
    }
    std::uint8_t check = zereda::RecordCheck(out);
    // Lowering the check by one makes only the chosen record fail its check; 0 wraps to 255, which
    // still differs.
    if (options_.corruptRecord == number) --check;
    return out + static_cast<char>(check);
}

std::optional<std::uint32_t> SimulatedArchive::find(TDateTime time, std::uint32_t last,
                                                    std::uint8_t base) const {
    // Rounding to whole minutes absorbs floating error in the day fraction before the ceiling.
    // Example: 31 minutes after the start with a 15-minute period gives record 3, the first at or
    // after that time.
    const double minutes = std::round((time - options_.start) * MinutesPerDay);
    if (minutes < 0) return std::nullopt;
    const auto number = static_cast<std::uint64_t>(std::ceil(minutes / periodMinutes(base)));
    if (number > last) return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

std::optional<zereda::TArchiveInfo> SimulatedArchive::baseInfo(std::uint8_t base,
                                                               std::uint32_t currentRecord) const {
    const TZeredaBase* b = rcBase(base);
    // Only kind 4 bases report their layout; the last field is always zero here.
    if (b == nullptr || b->Kind != 4) return std::nullopt;
    return zereda::TArchiveInfo{static_cast<std::uint32_t>(b->RecordLength),
                                static_cast<std::uint32_t>(b->Memory),
                                static_cast<std::uint32_t>(b->StartAddress),
                                static_cast<std::uint32_t>(b->MaxRecords),
                                currentRecord,
                                0};
}

std::optional<Bytes> SimulatedArchive::adapterValues(std::size_t index) const {
    const TZereda44102SeriesAdapter* adapter = config_->GetAdapter(index);
    if (adapter == nullptr) return std::nullopt;
    std::size_t size = 0;
    // The answer is as long as the furthest end of any parameter; parameters with a negative
    // offset take no space.
    for (int i = 0; i < adapter->Count; ++i) {
        const TAdapterParameter& p = adapter->Parameters[static_cast<std::size_t>(i)];
        if (p.Offset >= 0) size = std::max(size, static_cast<std::size_t>(p.Offset) + p.Size);
    }
    return valueBytes(size, static_cast<std::uint32_t>(index)) + '\0';
}

std::string DemoArchiveConfiguration() {
    struct Adapter {
        int code;
        std::uint8_t address;
        std::initializer_list<int> stored;
    };
    // AT-2 (registry code 12): serial number, temperature; PSC-3/4 (code 2): date, time and
    // five energies.
    static constexpr int At2 = 12, Psc34 = 2;
    const Adapter adapters[] = {{At2, 1, {0, 1}}, {At2, 2, {1}}, {Psc34, 7, {0, 2, 3, 6}}};
    TZereda44102Eprom config;
    config.PollsPerHour = 4;
    config.MaxRecords = 2000;
    for (const Adapter& a : adapters) {
        // The attribute code is set after Create so that the built image carries the registry code
        // given in the table.
        auto adapter = FindAdapterClass(TConcentratorModel::Zereda44102, a.code)->Create(&config);
        adapter->Attributes.Code = static_cast<std::uint8_t>(a.code);
        adapter->SetAddress(a.address);
        // All stored flags are cleared first, so that only the listed parameter indices end up in
        // records.
        adapter->ClearInBase();
        for (int j : a.stored) adapter->Parameters[static_cast<std::size_t>(j)].InBase = 1;
        config.Adapters.push_back(std::move(adapter));
    }
    std::string image;
    config.BuildImage(image);
    return image;
}

}  // namespace voz::sim
