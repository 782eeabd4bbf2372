// Any codec, size and text: decoding never crashes and gives a number; encoding gives 2*size
// characters or nothing, and what an integer field encodes reads back as hex digits; the field
// helpers never write outside their buffer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "adapters/hex_text.h"
#include "adapters/value_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int codec = data[0] % 12;  // codecs 9..11 stand for every unknown code
    const int fieldSize = data[1];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const voz::Extended decoded = voz::DecodeValue(text, codec, fieldSize);
    if (std::isnan(decoded)) std::abort();

    // The input bytes also serve as a raw double, so NaN, infinities and extremes get encoded.
    double raw = 0;
    if (text.size() >= sizeof raw) std::memcpy(&raw, text.data(), sizeof raw);
    for (const voz::Extended value : {decoded, static_cast<voz::Extended>(raw)}) {
        const std::string encoded = voz::EncodeValue(codec, fieldSize, value);
        if (!encoded.empty() && encoded.size() != 2 * static_cast<std::size_t>(fieldSize))
            std::abort();
        if (encoded.find_first_not_of("0123456789ABCDEF") != std::string::npos) std::abort();
        if (std::isnan(voz::DecodeValue(encoded, codec, fieldSize))) std::abort();
    }

    std::string buffer(text);
    const std::size_t start = data[0] / 12;
    voz::ReadHexValue(buffer, start, codec, fieldSize);
    if (voz::WriteHexValue(buffer, start, codec, fieldSize, decoded) &&
        buffer.size() != text.size())
        std::abort();
    voz::TensComplement(text, fieldSize);
    voz::HexToBytes(text, start, static_cast<std::size_t>(fieldSize));
    voz::HexToText(text, static_cast<std::size_t>(fieldSize), voz::TextPage::Oem);
    voz::TextToHex(text, voz::TextPage::Oem);
    return 0;
}
