#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/send_payload.h"

namespace voz {

// The test frames of the send menu, in menu order.
enum class TestFrame { Zereda, Mercury200, Mercury230, Psc, Set4tmCs, Set4tmCrc, Ce68 };

struct TestFrameInfo {
    TestFrame frame;
    std::string_view caption;  // the menu item
    std::string_view name;     // the command line's name
    int netNumberKind;         // the kind AskNetNumber is asked with
};

inline constexpr std::array<TestFrameInfo, 7> TestFrames = {{
    {TestFrame::Zereda, "Тест Zereda", "zereda", 0},
    {TestFrame::Mercury200, "Тест Меркурий 200.02", "mercury200", 1},
    {TestFrame::Mercury230, "Тест Меркурий 230", "mercury230", 2},
    {TestFrame::Psc, "Тест ПСЧ", "psc", 3},
    {TestFrame::Set4tmCs, "Тест СЭТ-4ТМ (CS)", "set4tm-cs", 4},
    {TestFrame::Set4tmCrc, "Тест СЭТ-4ТМ (CRC)", "set4tm-crc", 4},
    {TestFrame::Ce68, "Тест ЦЭ68**", "ce68", 5},
}};

const TestFrameInfo& InfoOf(TestFrame frame);

// The largest network number a kind accepts (the smallest is 0).
std::int32_t MaxNetNumber(int kind);

// What a test frame writes into the send buffer, and the format it leaves selected.
struct TestFrameText {
    std::string text;
    SendFormat format;
};

// The frame to network number n (within its kind's limits); `current` is the format in force
// when the item is chosen ("Тест Zereda" builds the ASCII or the byte frame by it).
TestFrameText BuildTestFrame(TestFrame frame, std::uint32_t n, SendFormat current);

}  // namespace voz
