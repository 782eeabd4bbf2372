/*
 * Builds the checksum message text. ASCII mode sums the CP1251 form of the text. BIN mode decodes
 * the hex into bytes and lists four checks of them, one per line.
 */
#include "terminal/checksum_report.h"

#include <cstdio>

#include "base/checksums.h"
#include "base/code_page_1251.h"

namespace voz {

namespace {

// Formats into a 64-byte buffer; snprintf cuts off any longer output.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace

std::optional<std::string> ChecksumReport(std::string_view source, SendFormat sendFormat) {
    if (source.empty()) return std::nullopt;
    if (sendFormat == SendFormat::Ascii) {
        const std::string text = Utf8ToCp1251(source);
        // Half the text's length is passed along with the text: 9 characters give 4.
        return format("CS Zereda ASCII %.2x", unsigned{ZeredaAsciiSum(text, text.size() / 2)});
    }
    const SendPayload payload = BuildSendPayload(source, SendFormat::Bin);
    // Text that cannot be decoded as hex leaves no bytes to check, so there is no report.
    if (payload.badPosition) return std::nullopt;
    const Bytes& bytes = payload.bytes;
    return format("CS СЭТ-4ТМ/Zereda BIN\t: %.2x\r\n", unsigned{ZeredaBinCheck(bytes)}) +
           format("CRC A001/FFFF \t: %.4x \r\n", unsigned{Crc16Modbus(bytes)}) +
           "CS ПСЧ \t\t: " + PscSum(bytes) + "\r\n" +
           format("CS ЦЭ68** (7 бит)\t: %.2x\r\n", unsigned{Ce68Sum7(bytes)});
}

}  // namespace voz
