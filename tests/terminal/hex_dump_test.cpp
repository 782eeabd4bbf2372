/*
 * Checks hex dump formatting and TrafficView, the byte buffer behind the terminal display.
 * FormatHexDump prints sixteen bytes a row: a 0x offset padded to the given digit count, the hex
 * bytes, then a character column with control bytes as dots. TrafficView keeps a sent mark for
 * each byte, selects each appended chunk and starts over once past its cap.
 */
#include "terminal/hex_dump.h"

#include <gtest/gtest.h>

#include "terminal/traffic_view.h"

namespace voz {
namespace {

TEST(HexDump, RowsOfSixteenWithOffsetsAndCharacters) {
    std::string data = "0123456789ABCDEF";
    data += std::string("\x00\x1B\xC0\x41", 4);
    EXPECT_EQ(FormatHexDump(data, 8),
              "0x00000000  30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46  0123456789ABCDEF\n"
              "0x00000010  00 1B C0 41                                      ..АA\n");
    EXPECT_EQ(FormatHexDump("", 8), "");
    // A short last row is padded so the character column lines up: one byte leaves 15
    // three-character slots, 45 blanks. The third argument sets the first offset.
    EXPECT_EQ(FormatHexDump("\xFF", 5, 0x12340), "0x12340  FF" + std::string(45, ' ') + "  я\n");
}

TEST(HexDump, RowPastTheEndIsEmpty) {
    // A row past the data has no bytes but still an offset. Row 3 is offset 0x30 with 5 digits,
    // and row 0x11 prints 0x110 even when 2 digits are asked for.
    const HexDumpRow row = MakeHexDumpRow("abc", 3, 5);
    EXPECT_EQ(row.offsetText, "0x00030");
    EXPECT_TRUE(row.bytes.empty());
    EXPECT_EQ(MakeHexDumpRow("abc", 0, 2).offsetText, "0x00");
    EXPECT_EQ(MakeHexDumpRow(std::string(0x120, 'x'), 0x11, 2).offsetText, "0x110");
}

TEST(TrafficView, AppendSelectsTheNewBytesAndMarksSent) {
    TrafficView view("v");
    view.Append("ab", false);
    view.Append("cde", true);
    EXPECT_EQ(view.Data(), "abcde");
    EXPECT_EQ(view.Selection(), "cde");
    EXPECT_EQ(view.Caret(), 2u);
    EXPECT_FALSE(view.IsSent(1));
    EXPECT_TRUE(view.IsSent(2));
    // A selection running past the end is clipped to the data, leaving only "e".
    view.setSelection(4, 100);
    EXPECT_EQ(view.Selection(), "e");
    view.Clear();
    EXPECT_EQ(view.Size(), 0u);
    EXPECT_EQ(view.Selection(), "");
}

TEST(TrafficView, CapClearsBeforeTheNextAppend) {
    TrafficView view("v");
    view.Append(std::string(TrafficView::Cap, 'r'), false);
    view.Append("x", false);  // exactly at the cap plus one: still kept
    EXPECT_EQ(view.Size(), TrafficView::Cap + 1);
    // The cap is checked before appending: Cap+1 bytes exceed it, so the sent chunk replaces
    // everything and its marks start at index 0.
    view.Append("SENT", true);
    EXPECT_EQ(view.Data(), "SENT");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(view.IsSent(i));
    EXPECT_EQ(view.Selection(), "SENT");
}

}  // namespace
}  // namespace voz
