#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace voz {

// One row of a hex dump: 16 bytes from `offset`, as the traffic and memory views draw it and
// as the command line prints it.
struct HexDumpRow {
    static constexpr std::size_t BytesPerRow = 16;

    std::size_t offset = 0;
    std::string offsetText;  // "0x" and at least `offsetDigits` upper-case hex digits
    std::string bytes;       // the row's raw bytes, at most 16
    // The character pane in UTF-8: printable bytes read in code page 1251, control bytes '.'
    // so that a terminal or a font cannot be driven by the traffic it shows.
    std::string characters;
};

// Row `row` (from 0) of `data`; past the end it has no bytes.
HexDumpRow MakeHexDumpRow(std::string_view data, std::size_t row, int offsetDigits);

// The hex digits of one byte cell ("0A").
std::string HexCell(unsigned char byte);

// A row as one text line: offset, two blanks, 16 cells separated by blanks (missing ones
// padded), two blanks, the character pane.
std::string FormatHexDumpRow(const HexDumpRow& row);

// Every row of `data` as text lines, each ended by "\n"; offsets start at `firstOffset`.
std::string FormatHexDump(std::string_view data, int offsetDigits, std::size_t firstOffset = 0);

}  // namespace voz
