// Any received bytes: the codec never crashes, never holds more than 256 payload bytes, and an
// answer it holds, encoded again, decodes to the same answer. The CLI's diagnosis agrees with it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modem/frame_diagnosis.h"
#include "modem/protocol_ascii.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    voz::TProtocol_Ascii codec;
    const voz::FrameDiagnosis diagnosis = voz::diagnoseFrame(input);
    bool firstAnswer = true;
    for (std::size_t pos = 0; pos < input.size();) {
        // The first byte chooses the chunk lengths, so splits are explored too.
        const std::size_t chunk = 1 + (pos + data[0]) % 7;
        codec.PutString(input.substr(pos, chunk));
        pos += chunk;
        if (!(codec.RxState & voz::rx::Held)) continue;
        const std::uint8_t code = codec.ResultCode();
        const voz::Bytes answer = codec.TakeAnswer();
        if (answer.size() < 3 || answer.size() > 256) std::abort();
        if (firstAnswer &&
            (!diagnosis.answer || *diagnosis.answer != answer || diagnosis.resultCode != code))
            std::abort();
        firstAnswer = false;
        voz::TProtocol_Ascii again;
        again.PutString(again.Encode(answer));
        if (again.ResultCode() != code || again.TakeAnswer() != answer) std::abort();
    }
    if (firstAnswer && diagnosis.answer) std::abort();
    return 0;
}
