#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace voz {

// Concentrator data travels as hex text: two characters a byte, byte k of a field at
// characters 2k and 2k+1. These helpers move digits and bytes in and out of such text.

// The first n byte pairs of the text in reverse order; empty when n <= 0 or the text is
// shorter than 2n characters.
std::string SwapHexBytes(std::string_view text, int n);

enum class TrimSide { Leading = 0, Trailing = 1, Both = 2 };

// Strips "0" characters from the given side(s); one character always stays.
std::string TrimZeros(std::string_view text, TrimSide side);

// The ten's complement of the 2n-digit decimal number held in n bytes least significant
// byte first (10^(2n) - m, and 0 for m = 0). A non-decimal digit, or one missing from a
// short text, counts as 0.
std::string TensComplement(std::string_view text, int n);

// Exactly 2n characters: the first min(length, 2n) characters of the text at the left
// (leftAligned) or right end, the rest "0".
std::string PadDigits(std::string_view text, int n, bool leftAligned);

// Writes two upper-case hex digits for every byte of `data` into `buffer` from character
// `pos`. False, with the buffer untouched, when the digits do not fit in it.
bool BytesToHex(std::string_view data, std::size_t pos, std::string& buffer);

// n bytes decoded from the hex pairs that start at 1-based character `pos`; empty when the
// text is too short or a character of those pairs is no hex digit.
Bytes HexToBytes(std::string_view text, std::size_t pos, std::size_t n);

// The 2n upper-case characters of bytes pos .. pos+n-1 of hex text. A byte beyond the end of
// the text, or a pair that is no hex byte, reads as "00", as memory the device never filled.
std::string HexBytesAt(std::string_view text, std::size_t pos, std::size_t n);

// Whether the text is whole bytes of hex digits (either case), nothing else.
bool IsHexBytes(std::string_view text);

// Writes the bytes given as hex text (either case) over the buffer's bytes from byte `pos`, in
// upper case. False, with the buffer untouched, when the text is not hex bytes or does not fit.
bool WriteHexBytes(std::string& buffer, std::size_t pos, std::string_view hex);

// Whether text goes through the OEM code page (866) on its way to and from the device.
enum class TextPage { Oem = 0, AsIs = 1 };

// The hex text of the characters of a 1251 text, converted to 866 first for TextPage::Oem.
std::string TextToHex(std::string_view text, TextPage page);

// `count` characters read from the bytes of hex text, converted from 866 to 1251 for
// TextPage::Oem. Stops early at the end of the buffer or at a pair that is no hex byte.
std::string HexToText(std::string_view buffer, std::size_t count, TextPage page);

}  // namespace voz
