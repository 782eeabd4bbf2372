/*
 * Simulates a concentrator answering request frames. answer() checks the addressee, the password
 * frame and write protection, then execute() dispatches the command byte to the clock, memory,
 * archive, adapter and transit handlers. Every reply carries the requester's id, this device's id,
 * a one-byte status and then any data. Memory images, the password and the clock offset live in
 * config_ and are changed by write commands. The archive view is rebuilt lazily after EPROM
 * writes.
 */
#include "sim/concentrator_behaviour.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace voz::sim {

using namespace zereda;

namespace {

enum Status : std::uint8_t {
    StatusOk = 0,
    StatusUnknownCommand = 1,
    StatusBadParameters = 2,
    StatusWrongMode = 3,
    StatusNoData = 4,
};

Bytes status(std::uint8_t s, const Bytes& data = {}) {
    return Bytes(1, static_cast<char>(s)) + data;
}

}  // namespace

TDateTime LocalDateTime(std::int64_t epochMs) {
    // Splits the milliseconds into whole seconds and a remainder: 1500 ms gives a time_t of 1 and
    // a millisecond field of 500.
    const std::time_t t = static_cast<std::time_t>(epochMs / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second (tm_sec 60) is clamped to 59; if encoding still fails, the result is 0.0.
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, std::min(local.tm_sec, 59),
                           static_cast<int>(epochMs % 1000)})
        .value_or(0.0);
}

std::int64_t EpochMsOfLocal(TDateTime time) {
    const DateTimeFields f = DecodeDateTime(time);
    std::tm local{};
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    // -1 lets mktime work out daylight saving by itself.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000 + f.millisecond;
}

ConcentratorConfig DemoArchiveConcentrator() {
    ConcentratorConfig c;
    c.model = Model::Zereda44102;
    c.eprom.resize(8192);
    // The decoded image overwrites the start of the zero-filled 8192-byte EPROM, and the rest
    // stays zero.
    const Bytes image = *fromHex(DemoArchiveConfiguration());
    c.eprom.replace(0, image.size(), image);
    return c;
}

ConcentratorBehaviour::ConcentratorBehaviour(ConcentratorConfig config, MemoryWritten written)
    : config_(std::move(config)), written_(std::move(written)), archive_(config_.archive) {}

std::uint16_t ConcentratorBehaviour::serialNumber() const {
    // The serial number is the first two EPROM bytes, low byte first.
    return static_cast<std::uint16_t>(ReadLittleEndian(config_.eprom, 0, 2));
}

bool ConcentratorBehaviour::isProtected(std::uint8_t command) const {
    // With no password, or the default one, every command stays open.
    if (config_.password.empty() || config_.password == DefaultPassword) return false;
    switch (command) {
        case SetClock:
        case WriteEprom:
        case WriteRam:
        case WriteFlash:
        case StartSelfTest:
        case zereda::WritePassword:
            return true;
        default:
            return false;
    }
}

std::optional<Bytes> ConcentratorBehaviour::answer(const Bytes& request, std::int64_t nowMs) {
    if (request.size() < 3) return std::nullopt;
    const std::uint8_t device = byteAt(request, 0);
    const std::uint8_t sender = byteAt(request, 1);
    // Id 255 on either side matches any id; other frames get no reply at all.
    if (device != config_.deviceId && device != 255 && config_.deviceId != 255) return std::nullopt;
    const std::uint8_t command = byteAt(request, 2);
    const Bytes params = request.substr(3);
    if (command == PasswordFrame) {
        // The password frame never gets a reply. A wrong password clears any earlier
        // authorisation.
        authorised_ = params == config_.password.substr(0, PasswordLength);
        return std::nullopt;
    }
    Bytes body;
    body += static_cast<char>(sender);
    body += static_cast<char>(config_.deviceId);
    // A forced status overrides everything, protection included, and carries no data.
    if (config_.forcedStatus) return body + status(*config_.forcedStatus);
    if (isProtected(command) && !authorised_) return body + status(StatusWrongMode);
    return body + execute(command, params, nowMs);
}

Bytes ConcentratorBehaviour::execute(std::uint8_t command, const Bytes& params,
                                     std::int64_t nowMs) {
    const bool rc = config_.model == Model::Zereda44102RC;
    // The radio-channel model names the archive first; it keeps one.
    if (rc &&
        (command == (CurrentRecordNumber | BaseForm) || command == (RecordCapacity | BaseForm))) {
        if (params.size() != 1) return status(StatusBadParameters);
        if (params[0] != 0) return status(StatusNoData);
        // Once the base byte is checked, the command is stripped to its plain form:
        // CurrentRecordNumber | BaseForm with params {0} runs as CurrentRecordNumber.
        command = static_cast<std::uint8_t>(command & ~BaseForm);
    } else if (rc && (command == CurrentRecordNumber || command == RecordCapacity)) {
        return status(StatusUnknownCommand);
    }
    switch (command) {
        case ReadClock:
            return status(StatusOk, ClockBytes(LocalDateTime(nowMs + config_.clockOffsetMs)));
        case SetClock: {
            const auto time = DecodeClock(params);
            if (!time || params.size() != 6) return status(StatusBadParameters);
            // Only the offset from the host clock is stored, so the set time keeps running when
            // ReadClock adds the offset back to nowMs.
            config_.clockOffsetMs = EpochMsOfLocal(*time) - nowMs;
            return status(StatusOk);
        }
        case CurrentRecordNumber:
            return status(StatusOk, LittleEndian(config_.currentRecord, 2));
        case RecordCapacity:
            return status(StatusOk, LittleEndian(config_.recordCount, 2));
        case ReadVersion:
            return status(StatusOk, config_.version.substr(0, 6));
        case StartSelfTest:
            return status(StatusOk);
        case zereda::ReadSelfTest:
            return status(StatusOk, EncodeSelfTest(config_.model, config_.selfTest));
        case RecordBlock:
            if (rc) return status(StatusUnknownCommand);
            return recordBlock(0, params);
        case RecordBlock | BaseForm:
            // Non-RC models do not know the base form, and on the RC model an empty parameter list
            // lacks the base byte.
            if (!rc || params.empty())
                return status(rc ? StatusBadParameters : StatusUnknownCommand);
            return recordBlock(byteAt(params, 0), params.substr(1));
        case zereda::FindRecord:
            if (rc) return status(StatusUnknownCommand);
            return findRecord(0, params);
        case zereda::FindRecord | BaseForm:
            if (!rc || params.empty())
                return status(rc ? StatusBadParameters : StatusUnknownCommand);
            return findRecord(byteAt(params, 0), params.substr(1));
        case zereda::ReadBaseInfo: {
            if (!rc) return status(StatusUnknownCommand);
            if (params.size() != 2) return status(StatusBadParameters);
            const auto info = archive().baseInfo(byteAt(params, 0), config_.currentRecord);
            if (!info) return status(StatusBadParameters);
            return status(StatusOk, BaseInfoAnswer(*info));
        }
        case zereda::ReadAdapter:
            return adapterValues(params);
        case Transit:
            if (!rc) return status(StatusUnknownCommand);
            return transit(params);
        case zereda::WritePassword:
            // The first parameter byte must be zero, and the password is the bytes after it, up to
            // PasswordLength. Authorisation is dropped, so the next protected command needs the
            // new password frame.
            if (params.empty() || params[0] != '\0') return status(StatusBadParameters);
            config_.password = params.substr(1, PasswordLength);
            authorised_ = false;
            return status(StatusOk);
        default:
            // Any remaining command byte is a memory read or write if MemoryOfCommand maps it to a
            // memory kind.
            if (MemoryOfCommand(command)) return memoryCommand(command, params);
            return status(StatusUnknownCommand);
    }
}

Bytes* ConcentratorBehaviour::memory(MemoryKind kind) {
    switch (kind) {
        case MemoryKind::Ram:
            return &config_.ram;
        case MemoryKind::Flash:
            return &config_.flash;
        case MemoryKind::Eprom:
            return &config_.eprom;
    }
    return nullptr;
}

Bytes ConcentratorBehaviour::memoryCommand(std::uint8_t command, const Bytes& params) {
    bool isWrite = false;
    const MemoryKind kind = *MemoryOfCommand(command, &isWrite);
    const auto commands = MemoryCommandsOf(config_.model, kind);
    if (!commands) return status(StatusUnknownCommand);
    // Keyed writes start with a key byte, then the address and a one-byte count: a keyed write
    // with a 2-byte address has a head of 1 + 2 + 1 = 4.
    const std::size_t head = (isWrite && commands->keyed ? 1 : 0) + commands->addressSize + 1;
    if (params.size() < head) return status(StatusBadParameters);
    if (isWrite && commands->keyed && byteAt(params, 0) != KeyByte(serialNumber()))
        return status(StatusBadParameters);
    const std::size_t at = isWrite && commands->keyed ? 1 : 0;
    const std::uint32_t address = ReadLittleEndian(params, at, commands->addressSize);
    const std::uint8_t count = byteAt(params, at + commands->addressSize);
    Bytes& mem = *memory(kind);
    // Address 8190 with count 4 on 8192 bytes is refused, since 8194 > 8192.
    if (count == 0 || address + count > mem.size()) return status(StatusBadParameters);
    if (!isWrite) {
        if (params.size() != head) return status(StatusBadParameters);
        // A read must carry nothing after the count, and its answer repeats the count before the
        // bytes.
        return status(StatusOk, Bytes(1, static_cast<char>(count)) + mem.substr(address, count));
    }
    // A write must carry exactly count data bytes after the head.
    if (params.size() != head + count) return status(StatusBadParameters);
    mem.replace(address, count, params.substr(head));
    // An EPROM write marks the archive view stale, and the callback then receives the whole
    // updated image.
    if (kind == MemoryKind::Eprom) archiveStale_ = true;
    if (written_) written_(kind, mem);
    return status(StatusOk);
}

const SimulatedArchive& ConcentratorBehaviour::archive() {
    // Deferring reconfiguration until an archive command needs it means several EPROM writes cost
    // one rebuild.
    if (archiveStale_) archive_.configure(config_.eprom, config_.model == Model::Zereda44102RC);
    archiveStale_ = false;
    return archive_;
}

Bytes ConcentratorBehaviour::recordBlock(std::uint8_t base, const Bytes& params) {
    const auto span = ParseRecordBlockParameters(params);
    if (!span) return status(StatusBadParameters);
    // Numbers past currentRecord answer NoData, while an unknown base or record answers
    // BadParameters.
    if (span->number > config_.currentRecord) return status(StatusNoData);
    const auto found = archive().record(span->number, base);
    if (!found) return status(StatusBadParameters);
    const Bytes& record = *found;
    // The slice must be non-empty and lie inside the record; the answer is its length byte
    // followed by the bytes.
    if (span->length == 0 || span->offset + span->length > record.size())
        return status(StatusBadParameters);
    return status(StatusOk,
                  static_cast<char>(span->length) + record.substr(span->offset, span->length));
}

Bytes ConcentratorBehaviour::findRecord(std::uint8_t base, const Bytes& params) {
    const auto time = ParseFindRecordParameters(params);
    if (!time) return status(StatusBadParameters);
    // The search is bounded by currentRecord; a match answers its number as two little-endian
    // bytes.
    const auto number = archive().find(*time, config_.currentRecord, base);
    if (!number) return status(StatusNoData);
    return status(StatusOk, LittleEndian(*number, 2));
}

Bytes ConcentratorBehaviour::adapterValues(const Bytes& params) {
    if (params.size() != 1) return status(StatusBadParameters);
    const auto values = archive().adapterValues(byteAt(params, 0));
    if (!values) return status(StatusBadParameters);
    // The answer repeats the requested index before the values.
    return status(StatusOk, params + *values);
}

Bytes ConcentratorBehaviour::transit(const Bytes& params) {
    const auto fields = ParseTransitParameters(params);
    if (!fields) return status(StatusBadParameters);
    switch (fields->channel) {
        case 0:
        case 1:
        case 2:
        case 6:
        case 7:
            break;
        default:
            return status(StatusBadParameters);
    }
    EchoMeter echo;
    const auto found = config_.meters.find(fields->channel);
    // A channel without a configured meter uses a local EchoMeter that exists only for this call.
    MeterBehaviour& meter = found != config_.meters.end() ? *found->second : echo;
    Bytes line = fields->data;
    std::optional<Bytes> meterAnswer;
    // When no request can be taken from the line data, meterAnswer stays empty.
    if (auto request = meter.takeRequest(line)) meterAnswer = meter.answer(*request);
    Bytes data;
    if (!meterAnswer) {
        // A missing answer is still status Ok: TransitNoMeterAnswer followed by a zero length
        // byte.
        data += static_cast<char>(TransitNoMeterAnswer);
        data += '\0';
        return status(StatusOk, data);
    }
    // The length travels in one byte.
    meterAnswer->resize(std::min<std::size_t>(meterAnswer->size(), 255));
    data += '\0';
    data += static_cast<char>(meterAnswer->size());
    // A meter answer is sent as a zero byte, its length, then the answer, so a 300-byte answer
    // goes out cut to 255 bytes.
    return status(StatusOk, data + *meterAnswer);
}

}  // namespace voz::sim
