#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace voz {

// How the send buffer is read and how a selection is copied into it: the index of the
// radio group "Формат".
enum class SendFormat { Ascii = 0, Bin = 1 };

// The bytes a send buffer stands for, or the position (from 0) of the first character that
// spoils a BIN buffer: sending half a frame helps nobody.
struct SendPayload {
    Bytes bytes;
    std::optional<std::size_t> badPosition;
};

// ASCII: the text (UTF-8) in code page 1251 followed by CR LF. BIN: the text as pairs of hex
// digits of either case without separators; a trailing odd digit is ignored. An empty buffer
// gives no bytes in either format.
SendPayload BuildSendPayload(std::string_view text, SendFormat format);

// The send-buffer text for bytes copied from the view: the characters themselves in ASCII,
// upper-case hex without separators in BIN.
std::string SendBufferText(std::string_view bytes, SendFormat format);

}  // namespace voz
