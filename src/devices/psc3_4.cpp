/*
 * Connects the ПСЧ meter device to the psc protocol helpers. BuildPacket records the network
 * number it sends with. RecogniseAnswer, run by the reader, then accepts only answers carrying
 * that number and stores their data and result. AnswerData and ExtractAnswer both return the
 * stored text under one mutex.
 */
#include "devices/psc3_4.h"

#include "base/checksums.h"

namespace voz {

TPSC3_4::~TPSC3_4() {
    Cancel();
    setPort(nullptr);
}

std::string TPSC3_4::AnswerData() const {
    std::lock_guard lock(answerMutex_);
    return answerData_;
}

std::string TPSC3_4::PscSum(std::string_view bytes) {
    return voz::PscSum(bytes);
}

Bytes TPSC3_4::BuildPacket(const std::string& Data) {
    std::lock_guard lock(answerMutex_);
    // Captured with the packet, so that changing NetNumber later does not change which answers the
    // pending request accepts.
    requestNet_ = NetNumber;
    return psc::Request({NetNumber, MeterPassword, AtForm}, Data);
}

std::string TPSC3_4::ExtractAnswer(const Bytes&) {
    std::lock_guard lock(answerMutex_);
    return answerData_;
}

bool TPSC3_4::RecogniseAnswer(Bytes& RxBuffer) {
    std::lock_guard lock(answerMutex_);
    answerData_.clear();
    const auto data = psc::FindAnswer(RxBuffer, requestNet_);
    if (!data) return false;
    answerData_ = *data;
    setResultLocked(psc::AnswerResult(*data));
    return true;
}

void TPSC3_4::ReadBlock(std::uint32_t, std::uint32_t, std::string& Data, std::uint8_t) {
    Data.clear();
}

void TPSC3_4::WriteBlock(std::uint32_t, const std::string&, std::uint8_t, std::uint32_t) {}

}  // namespace voz
