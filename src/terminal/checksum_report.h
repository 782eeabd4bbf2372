#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/send_payload.h"

namespace voz {

// The text of the "Контрольная сумма" message for a source text (UTF-8): in ASCII the Zereda
// sum of its hex digit pairs; in BIN the four checks of the bytes its hex digits stand for
// (a trailing odd digit ignored). Nothing for an empty source or text that is not hex in BIN.
std::optional<std::string> ChecksumReport(std::string_view source, SendFormat format);

}  // namespace voz
