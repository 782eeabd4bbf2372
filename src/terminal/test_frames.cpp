/*
 * Builds the send-buffer text of each test frame for a network number. Most frames are raw bytes
 * with a checksum, shown as hex in BIN; the Zereda and CE68 frames have text forms. MaxNetNumber
 * gives the upper bound that the prompt enforces for each kind.
 */
#include "terminal/test_frames.h"

#include "base/checksums.h"
#include "devices/psc_requests.h"
#include "devices/set4tm_requests.h"

namespace voz {

namespace {

// The escape byte of the concentrator's byte frames; a 0x1B inside a frame is doubled.
constexpr char Escape = 0x1B;

Bytes bytesOf(std::initializer_list<unsigned> values) {
    Bytes out;
    // Only the low byte of each value is kept, so 300 becomes 0x2C.
    for (unsigned v : values) out += static_cast<char>(v & 0xFF);
    return out;
}

void appendCrc(Bytes& frame) {
    const std::uint16_t crc = Crc16Modbus(frame);
    // The CRC goes low byte first.
    frame += static_cast<char>(crc & 0xFF);
    frame += static_cast<char>(crc >> 8);
}

TestFrameText hexFrame(const Bytes& frame) {
    return {toHex(frame), SendFormat::Bin};
}

TestFrameText zereda(std::uint32_t n, SendFormat current) {
    if (current == SendFormat::Ascii) {
        const std::string body = toHex(bytesOf({n, 0x00, 0x0A}));
        const std::string sum = toHex(bytesOf({ZeredaAsciiSum(body, 3)}));
        return {"/" + body + "!" + sum, SendFormat::Ascii};
    }
    Bytes content = bytesOf({n, 0x00, 0x0A});
    content += static_cast<char>(ZeredaBinCheck(content));
    // Escaping covers the content and its check byte, but not the two leading bytes.
    Bytes frame = bytesOf({0x1B, 0x01});
    for (char c : content) {
        frame += c;
        if (c == Escape) frame += c;
    }
    return hexFrame(frame);
}

}  // namespace

const TestFrameInfo& InfoOf(TestFrame frame) {
    // Indexes by enum value, which relies on TestFrames listing the frames in enum order.
    return TestFrames[static_cast<std::size_t>(frame)];
}

std::int32_t MaxNetNumber(int kind) {
    switch (kind) {
        case 0:
        case 2:
            return 255;
        case 3:
            return 999;
        default:
            // Kinds 1, 4 and 5, and any other value, allow the full int32 range.
            return 2147483647;
    }
}

TestFrameText BuildTestFrame(TestFrame frame, std::uint32_t n, SendFormat current) {
    switch (frame) {
        case TestFrame::Zereda:
            return zereda(n, current);
        case TestFrame::Mercury200: {
            // The number goes most significant byte first.
            Bytes bytes = bytesOf({n >> 24, n >> 16, n >> 8, n, 0x28});
            appendCrc(bytes);
            return hexFrame(bytes);
        }
        case TestFrame::Mercury230: {
            Bytes bytes = bytesOf({n, 0x00});
            appendCrc(bytes);
            return hexFrame(bytes);
        }
        case TestFrame::Psc:
            // Only the last three decimal digits of n are used.
            return hexFrame(psc::Request({static_cast<std::uint16_t>(n % 1000)}, "R"));
        case TestFrame::Set4tmCs:
        case TestFrame::Set4tmCrc:
            return hexFrame(
                set4tm::Frame(static_cast<std::uint8_t>(n), Bytes(1, '\0'),
                              frame == TestFrame::Set4tmCrc ? set4tm::CrcCheck : set4tm::BinCheck));
        case TestFrame::Ce68:
            // The number in decimal, without padding.
            return {"/?" + std::to_string(n) + "!", SendFormat::Ascii};
    }
    // Reached only for a value outside the enumeration, giving empty text in ASCII, which is
    // SendFormat's zero.
    return {};
}

}  // namespace voz
