/*
 * Turns send-buffer text into bytes in the selected format, and bytes back into buffer text.
 */
#include "terminal/send_payload.h"

#include "base/code_page_1251.h"

namespace voz {

SendPayload BuildSendPayload(std::string_view text, SendFormat format) {
    if (text.empty()) return {};
    if (format == SendFormat::Ascii) return {Utf8ToCp1251(text) + "\r\n", std::nullopt};
    SendPayload payload;
    const std::size_t pairs = text.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        // A bad high digit reports its own position; otherwise the low digit's position is
        // reported. For example, "0G" gives 1, which the window shows as character 2.
        if (high < 0 || low < 0) return {{}, 2 * i + (high < 0 ? 0 : 1)};
        payload.bytes += static_cast<char>(high << 4 | low);
    }
    return payload;
}

std::string SendBufferText(std::string_view bytes, SendFormat format) {
    return format == SendFormat::Ascii ? Cp1251ToUtf8(bytes) : toHex(bytes);
}

}  // namespace voz
