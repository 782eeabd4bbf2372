/*
 * Turns the text a user enters for one settings field into that field's hex digits, picking the
 * character, hex-digit or number encoding by the field's Form. Each encoder either returns Ok with
 * 2 × Size digits in Data, or a refusal status with a message that names the field by Label. None
 * of them touches the settings block itself.
 */
#include "adapters/setting_field.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "adapters/value_codec.h"
#include "base/bytes.h"
#include "base/trim.h"

namespace voz {

namespace {

TSettingResult refused(SettingStatus status, std::string text) {
    return {status, std::move(text), {}};
}

bool isPrintableAscii(char c) {
    // Printable ASCII here means space through tilde, 0x20..0x7E.
    return c >= ' ' && c <= '~';
}

TSettingResult encodeCharacters(const TSettingField& field, std::string_view text,
                                std::string_view label) {
    // Characters are checked before length, so a text that is both non-ASCII and too long is
    // reported as NotAscii.
    if (!std::all_of(text.begin(), text.end(), isPrintableAscii)) {
        return refused(SettingStatus::NotAscii,
                       std::string(label) + " takes printable ASCII characters only");
    }
    if (text.size() < field.MinLength || text.size() > field.Size) {
        const std::string size = std::to_string(field.Size);
        // Size 8 with MinLength 4 and a 10-character text gives "password takes from 4 to 8
        // characters, not 10".
        const std::string rule = field.MinLength == field.Size ? "exactly " + size
                                 : field.MinLength == 0
                                     ? "at most " + size
                                     : "from " + std::to_string(field.MinLength) + " to " + size;
        return refused(SettingStatus::WrongLength, std::string(label) + " takes " + rule +
                                                       " characters, not " +
                                                       std::to_string(text.size()));
    }
    std::string bytes(text);
    // Shorter text is padded with zero bytes: "ab" in a 4-byte field gives the bytes 61 62 00 00.
    bytes.resize(field.Size, '\0');
    return {SettingStatus::Ok, {}, toHex(bytes)};
}

TSettingResult encodeHexDigits(const TSettingField& field, std::string_view text,
                               std::string_view label) {
    const std::optional<Bytes> bytes = fromHex(text);
    // Bad digits and a wrong count are refused alike: a 2-byte field needs exactly 4 digits.
    if (!bytes || bytes->size() != field.Size) {
        return refused(SettingStatus::NotHex, std::string(label) + " takes " +
                                                  std::to_string(2 * field.Size) + " hex digits");
    }
    // The bytes are rendered again by toHex rather than returned as typed.
    return {SettingStatus::Ok, {}, toHex(*bytes)};
}

TSettingResult encodeNumber(const TSettingField& field, std::string_view text,
                            std::string_view label) {
    const std::string digits = trimBlanks(text);
    const char* end = digits.data() + digits.size();
    std::uint64_t value = 0;
    const auto [last, error] = std::from_chars(digits.data(), end, value);
    // from_chars takes neither a sign nor trailing text, so "-1", "+1" and "12a" are refused;
    // values past 64 bits fail with an error, and with Max 255 the text "256" is refused.
    if (digits.empty() || error != std::errc() || last != end || value > field.Max) {
        return refused(SettingStatus::OutOfRange,
                       std::string(label) + " takes a whole number from 0 to " +
                           std::to_string(field.Max) + ", not \"" + std::string(text) + "\"");
    }
    return {
        SettingStatus::Ok, {}, EncodeValue(field.Codec, field.Size, static_cast<Extended>(value))};
}

}  // namespace

std::string_view SettingName(TSettingKind Kind) {
    switch (Kind) {
        case TSettingKind::Password:
            return "password";
        case TSettingKind::AccessLevel:
            return "access level";
        case TSettingKind::Flag:
            return "flag";
        case TSettingKind::Text:
            return "text";
        case TSettingKind::Value:
            // Value, and any value outside the enumerators, yields "value".
            break;
    }
    return "value";
}

TSettingResult EncodeSettingField(const TSettingField& Field, std::string_view Text,
                                  std::string_view Label) {
    switch (Field.Form) {
        case SettingForm::Characters:
            return encodeCharacters(Field, Text, Label);
        case SettingForm::HexDigits:
            return encodeHexDigits(Field, Text, Label);
        case SettingForm::Number:
            // Number, and any Form outside the enumerators, is encoded as a number.
            break;
    }
    return encodeNumber(Field, Text, Label);
}

}  // namespace voz
