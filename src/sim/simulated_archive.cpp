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

void SimulatedArchive::configure(const Bytes& eprom) {
    const std::size_t size = std::min<std::size_t>(eprom.size(), TZereda44102Eprom::ImageSize);
    config_->ParseImage(toHex(std::string_view(eprom).substr(0, size)));
}

std::uint32_t SimulatedArchive::recordLength() const {
    return static_cast<std::uint32_t>(config_->GetRecordLength());
}

std::uint32_t SimulatedArchive::periodMinutes() const {
    const int polls = config_->GetPollsPerDay();
    return polls <= 0 ? 30u : std::max(1u, static_cast<std::uint32_t>(1440 / polls));
}

TDateTime SimulatedArchive::timeOf(std::uint32_t number) const {
    return options_.start + static_cast<double>(number) * periodMinutes() / MinutesPerDay;
}

Bytes SimulatedArchive::record(std::uint32_t number) const {
    const std::size_t n = config_->Adapters.size();
    Bytes out = zereda::RecordDateBytes(timeOf(number), zereda::Year, zereda::Minute + 1);
    out += '\0';
    // Every adapter answered, but each tenth record misses the first.
    Bytes flags((n + 7) / 8, '\xFF');
    if (n > 0 && number % 10 == 9) flags[0] = static_cast<char>(flags[0] & ~1);
    out += flags;
    for (std::size_t i = 0; i < n; ++i)
        out += valueBytes(config_->Adapters[i]->GetDataSize(true), number + 7 * i);
    std::uint8_t check = zereda::RecordCheck(out);
    if (options_.corruptRecord == number) --check;
    return out + static_cast<char>(check);
}

std::optional<std::uint32_t> SimulatedArchive::find(TDateTime time, std::uint32_t last) const {
    const double minutes = std::round((time - options_.start) * MinutesPerDay);
    if (minutes < 0) return std::nullopt;
    const auto number = static_cast<std::uint64_t>(std::ceil(minutes / periodMinutes()));
    if (number > last) return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

std::optional<Bytes> SimulatedArchive::adapterValues(std::size_t index) const {
    const TZereda44102SeriesAdapter* adapter = config_->GetAdapter(index);
    if (adapter == nullptr) return std::nullopt;
    std::size_t size = 0;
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
        auto adapter = FindAdapterClass(TConcentratorModel::Zereda44102, a.code)->Create(&config);
        adapter->Attributes.Code = static_cast<std::uint8_t>(a.code);
        adapter->SetAddress(a.address);
        adapter->ClearInBase();
        for (int j : a.stored) adapter->Parameters[static_cast<std::size_t>(j)].InBase = 1;
        config.Adapters.push_back(std::move(adapter));
    }
    std::string image;
    config.BuildImage(image);
    return image;
}

}  // namespace voz::sim
