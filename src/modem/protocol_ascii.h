#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "modem/protocol.h"

namespace voz {

// Result code of an answer (its third byte) and the fixed text of each code.
inline constexpr std::uint8_t NoResult = 7;  // no answer held, or a code above 6
inline constexpr std::array<std::string_view, 8> ResultTexts = {
    "OK",
    "Недопустимая команда ",
    "Недопустимый параметр",
    "Команда не может быть выполнена",
    "Reserved",
    "Reserved",
    "Reserved",
    "Reserved",
};

// Two upper-case hexadecimal digits, high nibble first.
std::string ByteToHex(std::uint8_t b);

// The frame checksum: the sum of the bytes modulo 256.
std::uint8_t FrameSum(std::string_view bytes);

// ASCII-hex framing: "/" + payload digits + "!" + 8-bit sum digits + CR LF. A receiver also
// accepts "#" as the start; answers hold at most 256 payload bytes; payloads of fewer than
// three bytes are neither sent nor accepted.
class TProtocol_Ascii : public TProtocol {
  public:
    static constexpr std::size_t MinPayload = 3;
    static constexpr std::size_t MaxAnswerPayload = 256;

    void PutString(std::string_view chunk) override;
    void PutByte(std::uint8_t ch) override;
    void Reset() override;
    Bytes TakeAnswer() override;
    Bytes Encode(std::string_view payload) const override;

    // Byte 2 of the held answer when it is 0..6; otherwise NoResult. Leaves the answer held.
    std::uint8_t ResultCode() const;

  private:
    void putDigit(std::uint8_t ch);
    void putLineEnd(std::uint8_t ch);
};

}  // namespace voz
