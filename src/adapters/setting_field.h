#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace voz {

// The settings some members keep in bytes 0..15 of the settings block besides the address.
enum class TSettingKind : std::uint8_t { Password, AccessLevel, Flag, Text, Value };

// How the user's text becomes the bytes of a field.
enum class SettingForm : std::uint8_t {
    Characters,  // printable ASCII characters, one a byte; zero bytes after a shorter text
    HexDigits,   // two hex digits a byte, exactly Size bytes
    Number,      // a whole decimal number from 0 to Max, encoded with Codec
};

// One field of such a setting. A setting of several fields (the values of a timer) takes
// one text per field, in table order.
struct TSettingField {
    TSettingKind Kind = TSettingKind::Password;
    SettingForm Form = SettingForm::Characters;
    std::uint8_t Offset = 0;     // settings byte
    std::uint8_t Size = 0;       // bytes
    std::uint8_t MinLength = 0;  // Characters: the fewest characters taken
    std::uint8_t Codec = 0;      // Number
    std::uint32_t Max = 0;       // Number
};

enum class SettingStatus : std::uint8_t {
    Ok,
    NotKept,      // the member keeps no such setting
    WrongCount,   // not one text per field
    WrongLength,  // too long or too short a text
    NotAscii,     // a character that is no printable ASCII
    NotHex,       // no hex digits of the field's size
    OutOfRange,   // no whole number, or one the field cannot hold
};

struct TSettingResult {
    SettingStatus Status = SettingStatus::Ok;
    // Why the input was refused, as the user reads it; empty on success.
    std::string Text;
    // The field's hex digits, or the whole settings text after a write.
    std::string Data;

    bool ok() const { return Status == SettingStatus::Ok; }
};

// The setting's name in messages: "password", "access level", "flag", "text", "value".
std::string_view SettingName(TSettingKind Kind);

// The field's 2 × Size hex digits for the user's text, or why the text does not fit.
// Label names the field in the message ("password", "value 2").
TSettingResult EncodeSettingField(const TSettingField& Field, std::string_view Text,
                                  std::string_view Label);

}  // namespace voz
