/*
 * Frames and recognises СЭТ-4ТМ byte packets. Frame appends the check that checkBytes computes
 * over address and payload. RecogniseAnswer scans the receive buffer for the first frame that
 * starts with the request's address and passes CheckValid, then turns its status byte into a
 * result. Lengths are given as answerLength, which counts a one-byte check; CRC mode adds one byte
 * to that.
 */
#include "devices/set4tm_requests.h"

#include "base/checksums.h"

namespace voz::set4tm {

namespace {

// Indexed by the low three bits of a write answer's status byte. Every error shares code 1 and
// differs only in its text.
const std::array<TResultCode, 8> StatusResults{{
    {0, "OK"},
    {1, "Недопустимая команда или параметр"},
    {1, "Внутренняя ошибка счетчика"},
    {1, "Недостаточный уровень доступа"},
    {1, "Коррекция времени за текущие сутки уже проводилась"},
    {1, "Не открыт канал связи"},
    {1, "Повторить запрос в течении 0,5 с"},
    {1, "Не готов результат измерения по запрашиваемому параметру"},
}};

Bytes checkBytes(std::string_view bytes, std::uint8_t checkMode) {
    if (checkMode == CrcCheck) {
        const std::uint16_t crc = Crc16Modbus(bytes);
        // Low byte first.
        return Bytes{static_cast<char>(crc & 0xFF), static_cast<char>(crc >> 8)};
    }
    return Bytes(1, static_cast<char>(ZeredaBinCheck(bytes)));
}

}  // namespace

std::size_t CheckSize(std::uint8_t checkMode) {
    return checkMode == CrcCheck ? 2 : 1;
}

Bytes Frame(std::uint8_t address, std::string_view payload, std::uint8_t checkMode) {
    Bytes frame(1, static_cast<char>(address));
    frame += payload;
    return frame + checkBytes(frame, checkMode);
}

bool CheckValid(std::string_view frame, std::size_t answerLength, std::uint8_t checkMode) {
    if (answerLength < 2) return false;
    // For answerLength 5, the check starts at byte 4 and the frame needs 5 bytes, or 6 with the
    // CRC.
    const std::size_t size = answerLength - 1 + CheckSize(checkMode);
    if (frame.size() < size) return false;
    const std::string_view body = frame.substr(0, answerLength - 1);
    return frame.substr(answerLength - 1, CheckSize(checkMode)) == checkBytes(body, checkMode);
}

const TResultCode& StatusResult(std::uint8_t status) {
    return StatusResults[status & StatusMask];
}

std::optional<Recognised> RecogniseAnswer(Bytes& buffer, const AnswerExpectation& expected) {
    if (expected.request.size() < 2 || expected.answerLength < 2) return std::nullopt;
    const char address = expected.request[0];
    const std::uint8_t requestCode = byteAt(expected.request, 1);
    const std::size_t frameSize = expected.answerLength - 1 + CheckSize(expected.checkMode);
    for (;;) {
        // A buffer with no address byte holds nothing that can become the answer, so it is
        // cleared.
        const std::size_t start = buffer.find(address);
        if (start == Bytes::npos) {
            buffer.clear();
            return std::nullopt;
        }
        buffer.erase(0, start);
        // An incomplete frame stays in place, starting at its address byte, until later chunks
        // complete it.
        if (buffer.size() < frameSize) return std::nullopt;
        // An address byte inside noise opens no valid frame: look for the next one.
        if (!CheckValid(buffer, expected.answerLength, expected.checkMode)) {
            // Dropping one byte skips only this address byte, so a real frame starting one byte
            // later is still found.
            buffer.erase(0, 1);
            continue;
        }
        const std::uint8_t status = byteAt(buffer, 1);
        // With a GSM link, all four low status bits set means the communicator reports no meter.
        // This is checked before any write status.
        if (expected.viaGsm && (status & GsmNoMeter) == GsmNoMeter)
            return Recognised{frameSize, GsmNoAnswer};
        // Only write requests carry a status byte to interpret. For other request codes, any valid
        // frame counts as success.
        if (requestCode == WriteParameters) {
            if (status & StatusPending) return Recognised{frameSize, results::InProgress};
            return Recognised{frameSize, StatusResult(status)};
        }
        return Recognised{frameSize, results::Ok};
    }
}

Bytes AnswerData(std::string_view frame, std::uint8_t checkMode) {
    const std::size_t check = CheckSize(checkMode);
    if (frame.size() < 1 + check) return {};
    // For a 5-byte frame with a one-byte check, the data is bytes 1 to 3.
    return Bytes(frame.substr(1, frame.size() - 1 - check));
}

}  // namespace voz::set4tm
