/*
 * Builds hex-dump rows from a byte string and turns them into text lines. MakeHexDumpRow cuts one
 * 16-byte row and fills in its offset text and character pane. FormatHexDumpRow lays a row out as
 * offset, cells and pane, and FormatHexDump walks every row of the data and relabels each offset
 * from firstOffset.
 */
#include "terminal/hex_dump.h"

#include "base/bytes.h"
#include "base/code_page_1251.h"

namespace voz {

namespace {

// Digits are added low nibble first, and the do-while gives offset 0 the single digit "0". For
// example, 0x1A with digits 4 gives "1A", padded to "0x001A".
std::string offsetText(std::size_t offset, int digits) {
    std::string hex;
    do {
        hex.insert(hex.begin(), "0123456789ABCDEF"[offset & 0x0F]);
        offset >>= 4;
    } while (offset != 0);
    if (static_cast<int>(hex.size()) < digits) hex.insert(0, digits - hex.size(), '0');
    return "0x" + hex;
}

std::string characterPane(std::string_view bytes) {
    std::string shown(bytes);
    for (char& c : shown) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x98) c = '.';
    }
    return Cp1251ToUtf8(shown);
}

}  // namespace

HexDumpRow MakeHexDumpRow(std::string_view data, std::size_t row, int offsetDigits) {
    HexDumpRow out;
    out.offset = row * HexDumpRow::BytesPerRow;
    out.offsetText = offsetText(out.offset, offsetDigits);
    if (out.offset < data.size())
        out.bytes = std::string(data.substr(out.offset, HexDumpRow::BytesPerRow));
    out.characters = characterPane(out.bytes);
    return out;
}

std::string HexCell(unsigned char byte) {
    return toHex(std::string(1, static_cast<char>(byte)));
}

std::string FormatHexDumpRow(const HexDumpRow& row) {
    std::string line = row.offsetText + "  ";
    for (std::size_t i = 0; i < HexDumpRow::BytesPerRow; ++i) {
        if (i != 0) line += ' ';
        line += i < row.bytes.size() ? HexCell(static_cast<unsigned char>(row.bytes[i])) : "  ";
    }
    return line + "  " + row.characters;
}

std::string FormatHexDump(std::string_view data, int offsetDigits, std::size_t firstOffset) {
    std::string out;
    // Rounded up: 20 bytes give 2 rows, and the second holds 4 bytes plus 12 padded cells.
    const std::size_t rows = (data.size() + HexDumpRow::BytesPerRow - 1) / HexDumpRow::BytesPerRow;
    for (std::size_t r = 0; r < rows; ++r) {
        HexDumpRow row = MakeHexDumpRow(data, r, offsetDigits);
        // MakeHexDumpRow numbers rows from offset 0, so the label is rebuilt to count from
        // firstOffset instead.
        row.offsetText = offsetText(firstOffset + row.offset, offsetDigits);
        out += FormatHexDumpRow(row) + '\n';
    }
    return out;
}

}  // namespace voz
