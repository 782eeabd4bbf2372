#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace voz {

// What the ASCII codec makes of a received text: the answer it holds, or why the last frame
// in the text was dropped. For service tools; the codec itself stays silent.
struct FrameDiagnosis {
    std::optional<Bytes> answer;  // payload of the first complete answer
    std::uint8_t resultCode = 0;  // as the codec reports it for that answer
    std::string fault;            // when no answer: the reason, in plain words
};

FrameDiagnosis diagnoseFrame(std::string_view text);

}  // namespace voz
