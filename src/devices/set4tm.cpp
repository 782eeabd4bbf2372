#include "devices/set4tm.h"

#include "base/checksums.h"

namespace voz {

TSet4TM::~TSet4TM() {
    Cancel();
    setPort(nullptr);
}

std::uint16_t TSet4TM::Crc16Modbus(std::string_view bytes) {
    return voz::Crc16Modbus(bytes);
}

void TSet4TM::DoReceiveData(const Bytes& AData) {
    lastReceiveTick_.store(Loop().clock().nowMs());
    TDevice::DoReceiveData(AData);
}

Bytes TSet4TM::BuildPacket(const std::string& Data) {
    // A payload that is not hex text cannot be framed; it goes out empty and times out.
    const Bytes frame = set4tm::Frame(DeviceId, fromHex(Data).value_or(Bytes()), CheckMode);
    std::lock_guard lock(requestMutex_);
    request_ = frame;
    return frame;
}

std::string TSet4TM::ExtractAnswer(const Bytes& RxBuffer) {
    const std::size_t size = AnswerLength < 2 ? 0 : AnswerLength - 1 + set4tm::CheckSize(CheckMode);
    return toHex(set4tm::AnswerData(std::string_view(RxBuffer).substr(0, size), CheckMode));
}

bool TSet4TM::RecogniseAnswer(Bytes& RxBuffer) {
    std::lock_guard lock(requestMutex_);
    for (;;) {
        const auto found =
            set4tm::RecogniseAnswer(RxBuffer, {request_, AnswerLength, CheckMode, ViaGsm});
        if (!found) return false;
        setResultLocked(found->result);
        if (found->result.Code != 3) return true;
        // A frame that leaves the request waiting is used up, so that the meter's next
        // answer can be recognised in its place.
        RxBuffer.erase(0, found->frameSize);
    }
}

}  // namespace voz
