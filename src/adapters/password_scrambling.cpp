/*
 * Converts between the scrambled password field of a configuration image and hex text; reading and
 * writing both call EncodePassword, relying on the scrambling being its own inverse.
 */
#include "adapters/password_scrambling.h"

#include "adapters/hex_text.h"
#include "devices/zereda_requests.h"

namespace voz {

namespace {
constexpr std::size_t Length = zereda::PasswordLength;
}  // namespace

std::string ReadImagePassword(std::string_view Image, std::size_t At) {
    const Bytes stored = HexToBytes(Image, 2 * At + 1, Length);
    // An empty read (field not readable) is replaced by Length zero bytes before unscrambling, so
    // a string of that length is still returned.
    return toHex(zereda::EncodePassword(stored.empty() ? Bytes(Length, '\0') : stored));
}

bool WriteImagePassword(std::string& Image, std::size_t At, std::string_view PasswordHex) {
    // The exact-length test refuses both short and long text before any decoding.
    if (PasswordHex.size() != 2 * Length) return false;
    const Bytes plain = HexToBytes(PasswordHex, 1, Length);
    if (plain.size() != Length) return false;
    return BytesToHex(zereda::EncodePassword(plain), 2 * At, Image);
}

}  // namespace voz
