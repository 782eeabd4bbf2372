/*
 * Turns a descriptor's type code into an adapter object and moves the descriptor bytes that both
 * concentrator models share between a configuration image and that adapter. Field positions come
 * from the field table, whose offsets count from descriptor 0, so each access rebases them onto
 * the descriptor at At. The selection mask and settings are copied as hex text. Reading fills
 * address, channel, time-out, settings and the InBase marks. Writing checks every value first,
 * then stores the request mask and writes the fields.
 */
#include "adapters/adapter_descriptor.h"

#include "adapters/catalogue_adapter.h"
#include "adapters/config_field.h"
#include "adapters/hex_text.h"
#include "adapters/unknown_adapter.h"

namespace voz {

namespace {

constexpr std::size_t FirstDescriptor = 256;  // where the field table puts descriptor 0
constexpr std::size_t SelectionMaskByte = 27;
constexpr std::size_t SelectionMaskBytes = SelectionMaskBits / 8;
constexpr int ChannelBits = 3;
constexpr int ChannelLimit = 1 << ChannelBits;
constexpr int ChannelExtraInByte = 256 / ChannelLimit;

// Descriptor fields are read with the descriptor's offset from descriptor 0 of the table.
std::size_t recordOffset(std::size_t At) {
    // Offsets handed to the field table are relative to descriptor 0. A descriptor at byte 288
    // gives 32, so a field at table offset 259 lands at byte 291.
    return At - FirstDescriptor;
}

const TConfigField& field(Zereda44102Field f) {
    return Zereda44102Fields()[f];
}

int readByte(std::string_view Image, std::size_t At, Zereda44102Field f) {
    const long double v = field(f).Read(Image, recordOffset(At));
    // A negative read is clamped to 0, so the narrowing casts done by callers never wrap.
    return v < 0 ? 0 : static_cast<int>(v);
}

std::string adapterName(std::size_t Index) {
    return "адаптер " + std::to_string(Index);
}

}  // namespace

std::unique_ptr<TZereda44102SeriesAdapter> CreateDescriptorAdapter(TConcentratorModel Model,
                                                                   int Code,
                                                                   TAdaptersEprom* Owner) {
    const TAdapterClass* c = FindAdapterClass(Model, Code);
    std::unique_ptr<TZereda44102SeriesAdapter> adapter;
    if (c != nullptr)
        adapter = c->Create(Owner);
    else
        adapter = std::make_unique<TUnknownAdapter>(Owner);
    adapter->Attributes.Code = static_cast<std::uint8_t>(Code);
    return adapter;
}

void ReadDescriptorCommon(std::string_view Image, std::size_t At,
                          TZereda44102SeriesAdapter& Adapter) {
    Adapter.Address = static_cast<std::uint8_t>(readByte(Image, At, zfAdapterAddress));
    const int channel = readByte(Image, At, zfAdapterChannel);
    // The channel byte packs the channel in its low three bits and ChannelExtra above them. For
    // example, 43 gives channel 3 and extra 5.
    Adapter.Channel = static_cast<std::uint8_t>(channel % ChannelLimit);
    Adapter.ChannelExtra = channel / ChannelLimit;
    Adapter.Timeout = static_cast<std::uint8_t>(readByte(Image, At, zfAdapterTimeout));
    // The marks are cleared first, so parameters beyond the mask stay out of the base. When the
    // mask text is missing, every parameter stays out.
    Adapter.ClearInBase();
    const Bytes mask = HexToBytes(Image, 2 * (At + SelectionMaskByte) + 1, SelectionMaskBytes);
    // Bit j sits in mask byte j/8 at bit j%8, so parameter 13 is bit 5 of byte 1.
    for (int j = 0; j < Adapter.Count && j < SelectionMaskBits && !mask.empty(); ++j)
        Adapter.Parameters[static_cast<std::size_t>(j)].InBase =
            byteAt(mask, static_cast<std::size_t>(j / 8)) >> (j % 8) & 1;
    const TConfigField& settings = field(zfAdapterSettings);
    const std::size_t from = 2 * (settings.Offset + recordOffset(At));
    // A settings start past the end of the image reads as empty text, which PadDigits then brings
    // up to the field's size.
    Adapter.Settings =
        PadDigits(from < Image.size() ? Image.substr(from) : "", settings.Size, true);
}

TResultCode WriteDescriptorCommon(std::string& Image, std::size_t At, std::size_t Index,
                                  TZereda44102SeriesAdapter& Adapter, int ChannelExtraLimit) {
    const std::string name = adapterName(Index);
    if (Adapter.Channel >= ChannelLimit || Adapter.ChannelExtra < 0 ||
        Adapter.ChannelExtra >= ChannelExtraLimit)
        return RefusedValue(name + ": канал " + std::to_string(Adapter.Channel) + "/" +
                            std::to_string(Adapter.ChannelExtra) + " не помещается в описатель");
    const TConfigField& settings = field(zfAdapterSettings);
    // The settings must be exactly twice the field size in hex digits and must parse, because they
    // are written back byte for byte.
    if (Adapter.Settings.size() != 2 * static_cast<std::size_t>(settings.Size) ||
        !fromHex(Adapter.Settings))
        return RefusedValue(name + ": настройки должны быть " + std::to_string(2 * settings.Size) +
                            " шестнадцатеричными цифрами");
    Bytes mask(SelectionMaskBytes, '\0');
    for (int j = 0; j < Adapter.Count; ++j) {
        if (!Adapter.Parameters[static_cast<std::size_t>(j)].InBase) continue;
        // Only selected parameters need a bit, so a class with more than 40 parameters is refused
        // only when one beyond the fortieth is selected.
        if (j >= SelectionMaskBits)
            return RefusedValue(name + ": параметр " + std::to_string(j) +
                                " не помещается в маску выбора");
        mask[static_cast<std::size_t>(j / 8)] |= static_cast<char>(1 << (j % 8));
    }
    // The request mask is stored after all the checks and before the settings are copied out, so
    // the image receives settings that already include it.
    Adapter.StoreRequestMask();
    const std::size_t offset = recordOffset(At);
    field(zfAdapterCode).Write(Image, Adapter.Attributes.Code, offset);
    field(zfAdapterAddress).Write(Image, Adapter.Address, offset);
    field(zfAdapterChannel)
        .Write(Image, Adapter.Channel + ChannelLimit * (Adapter.ChannelExtra % ChannelExtraInByte),
               offset);
    field(zfAdapterTimeout).Write(Image, Adapter.Timeout, offset);
    BytesToHex(*fromHex(Adapter.Settings), 2 * (settings.Offset + offset), Image);
    BytesToHex(mask, 2 * (At + SelectionMaskByte), Image);
    return results::Ok;
}

}  // namespace voz
