/*
 * Drives the Zereda registrars over the device engine. TCustomZereda frames each request as device
 * id, a rotating sender id and the hex payload, sealed by the selected framing, and accepts only
 * answers whose sender and device match. TZereda builds its operations on execute and reads each
 * answer back through AnswerBytes: version, clock, records, memory blocks and configuration image.
 * TZereda44102 adds switchable byte framing, record search and adapter polling. TZereda44102RC
 * reads its configuration in parts and decodes records through the selected base. Most operations
 * open an action with DoAction or BeginAction and close it with DetailDone.
 */
#include "devices/zereda.h"

#include <algorithm>
#include <cstdio>

#include "adapters/programm_desc.h"
#include "adapters/zereda_sender.h"
#include "devices/configuration_file.h"
#include "devices/debug_log.h"

namespace voz {

using namespace zereda;

namespace {
// Debug log channel for transit command traffic.
constexpr std::string_view TransitLog = "transit";

// A command code as a one-byte string, ready to prepend to a payload.
std::string bytesOf(std::uint8_t command) {
    return std::string(1, static_cast<char>(command));
}
}  // namespace

// --- TCustomZereda ---

TCustomZereda::TCustomZereda(EventLoop& loop)
    : TDevice(loop), eprom_(std::make_unique<TCustomEprom>()) {}

TCustomZereda::~TCustomZereda() {
    Cancel();
    setPort(nullptr);
}

std::string TCustomZereda::AnswerData() const {
    std::lock_guard lock(answerMutex_);
    return answerData_;
}

Bytes TCustomZereda::RawAnswer() const {
    std::lock_guard lock(answerMutex_);
    return rawAnswer_;
}

// The stored answer data begins with the status byte, so that byte is dropped here. Hex that does
// not decode, or is empty, gives no bytes.
Bytes TCustomZereda::AnswerBytes() const {
    const auto bytes = fromHex(AnswerData());
    return bytes && !bytes->empty() ? bytes->substr(1) : Bytes();
}

const Framing& TCustomZereda::framing() const {
    return asciiFraming();
}

// Starts at SenderId on first use (-1 marks none yet), then counts up through SenderIDCount ids
// and wraps. With SenderId 10 and SenderIDCount 3 the ids run 10, 11, 12, 10. With a count of 0
// the id stays the same.
void TCustomZereda::NextSenderId() {
    const std::int32_t current = currentSenderId_.load();
    if (current == -1) {
        currentSenderId_ = SenderId;
    } else if (SenderIDCount != 0) {
        const std::int32_t next = current + 1;
        currentSenderId_ = next >= SenderId + SenderIDCount ? SenderId : next;
    }
}

Bytes TCustomZereda::BuildPacket(const std::string& Data) {
    NextSenderId();
    Bytes body;
    body += static_cast<char>(DeviceId);
    body += static_cast<char>(currentSenderId_.load() & 0xFF);
    // A payload that is not hex text cannot be framed; it goes out empty and times out.
    body += fromHex(Data).value_or(Bytes());
    return framing().seal(body);
}

bool TCustomZereda::BeforeExecute(std::uint8_t Try) {
    {
        std::lock_guard lock(answerMutex_);
        // Cleared first, so data from an earlier request cannot be taken for this request's
        // answer.
        answerData_.clear();
    }
    // Stays in progress until RecogniseAnswer sets the real result.
    SetResult(results::InProgress);
    flushPort();
    if (!TDevice::BeforeExecute(Try)) return false;
    // The password frame, followed by a 300 ms pause, goes out before tries 0, 2, 4 and so on, and
    // only when a non-default password is set. Odd tries send none.
    if (!Password.empty() && Password != DefaultPassword && Try % 2 == 0) {
        sendToPort(BuildPacket(toHex(bytesOf(PasswordFrame) + Password)));
        pause(300);
    }
    return true;
}

std::string TCustomZereda::ExtractAnswer(const Bytes&) {
    return AnswerData();
}

bool TCustomZereda::RecogniseAnswer(Bytes& RxBuffer) {
    std::lock_guard lock(answerMutex_);
    answerData_.clear();
    // Each sealed body in the buffer is tried in turn. Its layout is sender id, device id, status
    // byte, then data.
    for (const Bytes& body : framing().open(RxBuffer)) {
        if (body.size() < 3) continue;
        const std::uint8_t sender = byteAt(body, 0);
        const std::uint8_t device = byteAt(body, 1);
        // A DeviceId of 255 accepts an answer from any device. The sender id must match the one
        // this request went out with, which turns away answers to earlier requests.
        if ((device != DeviceId && DeviceId != 255) || sender != currentSenderId_.load()) continue;
        // The raw body is kept even when its status byte is not recognised below.
        rawAnswer_ = body;
        const auto result = StatusResult(byteAt(body, 2));
        if (!result) continue;
        // Stored from the status byte onward; AnswerBytes strips that byte again.
        answerData_ = toHex(body.substr(2));
        setResultLocked(*result);
        return true;
    }
    return false;
}

TResultCode TCustomZereda::execute(const Bytes& payload, std::uint32_t timeFactor) {
    // Uses the device's Transactions as the number of tries.
    return execute(payload, timeFactor, Transactions);
}

TResultCode TCustomZereda::execute(const Bytes& payload, std::uint32_t timeFactor,
                                   std::uint32_t tries) {
    return ExecuteRequest(toHex(payload), timeFactor, tries);
}

bool TCustomZereda::WritePassword(const std::string& password) {
    DoAction(0, "Запись пароля", 12);
    DetailStart();
    const bool ok = execute(bytesOf(zereda::WritePassword) + '\0' + password).ok();
    // The stored password is cut to PasswordLength, so later password frames send only that much.
    if (ok) Password = password.substr(0, PasswordLength);
    DetailDone();
    return ok;
}

// --- TZereda ---

TResultCode TZereda::command(const std::string& action, int size, const Bytes& payload,
                             std::uint32_t timeFactor, std::uint8_t type) {
    // Opens the action and its detail but does not close them; each caller calls DetailDone after
    // reading the answer.
    DoAction(0, action, size, type);
    DetailStart();
    return execute(payload, timeFactor);
}

bool TZereda::ReadVersion(TVersion& Version) {
    Version = {};
    if (command("Чтение версии устройства", 24, bytesOf(zereda::ReadVersion)).ok()) {
        const Bytes text = AnswerBytes();
        // The version answer must hold exactly six bytes after the status byte.
        if (text.size() != 6)
            SetResult(1, "некорректная версия");
        else
            Version = ParseVersion(text);
    }
    DetailDone();
    // Result covers both the exchange and the length check.
    return Result().ok();
}

TDateTime TZereda::ReadClock() {
    TDateTime time = 0;
    if (command("Чтение таймера регистратора", 24, bytesOf(zereda::ReadClock)).ok()) {
        if (auto decoded = DecodeClock(AnswerBytes()))
            time = *decoded;
        else
            SetResult(1, "некоррекное время");
    }
    DetailDone();
    return time;
}

bool TZereda::SetClock(TDateTime Time) {
    // Unlike SetClockOnce, this goes through command and so retries up to Transactions times.
    const bool ok =
        command("Установка таймера регистратора", 12, bytesOf(zereda::SetClock) + ClockBytes(Time))
            .ok();
    DetailDone();
    return ok;
}

bool TZereda::SetClockOnce(TDateTime Time) {
    DoAction(0, "Установка таймера регистратора", 12);
    DetailStart();
    // One try only, so the clock is set at most once per call.
    const bool ok = execute(bytesOf(zereda::SetClock) + ClockBytes(Time), 1, 1).ok();
    DetailDone();
    return ok;
}

TDateTime TZereda::ReadClockCompensated(std::uint32_t& Delay) {
    Delay = 0;
    DoAction(0, "Чтение таймера регистратора", 24);
    DetailStart();
    // The first loop only waits for a working exchange; the second times one successful exchange.
    // Code 6 (interrupted) ends either loop at once.
    auto once = [this] { return execute(bytesOf(zereda::ReadClock), 1, 1); };
    TResultCode r;
    for (unsigned i = 0; i < Transactions; ++i) {
        r = once();
        if (r.ok() || r.Code == 6) break;
    }
    TDateTime time = 0;
    if (r.ok()) {
        for (unsigned i = 0; i < Transactions; ++i) {
            const std::uint64_t start = Loop().clock().nowMs();
            r = once();
            if (r.ok()) {
                Delay = static_cast<std::uint32_t>(Loop().clock().nowMs() - start);
                break;
            }
            if (r.Code == 6) break;
        }
    }
    if (r.ok()) {
        if (auto decoded = DecodeClock(AnswerBytes()))
            time = *decoded + (2.0 / 3.0) * Delay / MsPerDay;
        else
            SetResult(1, "некоррекное время");
    }
    DetailDone();
    return time;
}

std::int32_t TZereda::CurrentRecordNumber() {
    BeginAction("Чтение номера текущей записи");
    std::int32_t number = 0;
    if (execute(archiveRequest(zereda::CurrentRecordNumber)).ok()) {
        const Bytes b = AnswerBytes();
        if (b.size() >= 2)
            number = static_cast<std::int32_t>(ReadLittleEndian(b, 0, 2));
        else
            SetResult(1, "некорректный номер текущей записи");
    }
    DetailDone();
    return number;
}

std::int32_t TZereda::RecordCapacity() {
    BeginAction("Чтение макс. кол-ва записей");
    std::int32_t count = 0;
    if (execute(archiveRequest(zereda::RecordCapacity)).ok()) {
        const Bytes b = AnswerBytes();
        if (b.size() >= 2)
            count = static_cast<std::int32_t>(ReadLittleEndian(b, 0, 2)) - 1;
        else
            SetResult(1, "некорректное количество записей");
    }
    DetailDone();
    return count;
}

std::unique_ptr<TZeredaRecord> TZereda::ReadRecord(std::int32_t Number) {
    const std::uint32_t length = recordLength();
    // The block size is held to 1..255, since a block's size travels in one byte.
    const std::uint32_t blockSize = std::clamp<std::uint32_t>(BlockSize, 1, 255);
    // Rounds up: a 100-byte record in blocks of 32 takes 4 blocks, the last one 4 bytes long.
    const std::uint32_t blocks = (length + blockSize - 1) / blockSize;
    char text[64];
    // The number shown to the user counts from 1.
    std::snprintf(text, sizeof text, "Чтение записи № %d", Number + 1);
    DoAction(0, text, static_cast<int>(2 * length), 1);
    DetailStart();
    // Record numbers travel in 16 bits. Outside 0..65535 no request is sent, and the result is
    // BadInputParameters.
    bool failed = Number < 0 || Number > 0xFFFF;
    if (failed) SetResult(results::BadInputParameters);
    std::string hex;
    for (std::uint32_t k = 0; k < blocks && !failed; ++k) {
        const std::uint32_t offset = k * blockSize;
        const auto size = static_cast<std::uint8_t>(std::min(length - offset, blockSize));
        // Per-block detail is shown only for records of more than nine blocks.
        if (blocks > 9) DetailInfo(TDeviceDetailMode::dmStart, "Блок №" + std::to_string(k + 1), 0);
        const RecordSpan block{static_cast<std::uint16_t>(Number),
                               static_cast<std::uint16_t>(offset), size};
        const bool ok = execute(archiveRequest(RecordBlock) + RecordBlockParameters(block)).ok();
        if (blocks > 9) DetailDone();
        // A block of another length would shift every field after it.
        const Bytes b = AnswerBytes();
        // The answer's first byte is the length the device reports. It must equal both the
        // requested size and the number of bytes that follow.
        if (ok && (b.empty() || byteAt(b, 0) != size || b.size() - 1 != size))
            SetResult(records::BadLength);
        // A failed exchange or a failed length check stops the loop, so no record is decoded from
        // partial data.
        failed = !Result().ok();
        if (!failed) hex += toHex(b.substr(1));
    }
    std::unique_ptr<TZeredaRecord> record;
    if (!failed) {
        record = DecodeRecord(hex);
        if (record) record->Number = static_cast<std::uint32_t>(Number);
    }
    DetailDone();
    return record;
}

void TZereda::SendFE() {
    // StopAfterSend is forced on for this single send and then restored, so the caller's setting
    // survives.
    const bool stop = StopAfterSend;
    StopAfterSend = true;
    execute(bytesOf(zereda::SendFE), 1, 1);
    StopAfterSend = stop;
}

bool TZereda::StartSelfTest() {
    const bool ok =
        command("Запуск тестирования регистратора", 12, bytesOf(zereda::StartSelfTest), 1, 0).ok();
    DetailDone();
    return ok;
}

bool TZereda::ReadSelfTest(TSelfTestFlags& Flags) {
    Flags = {};
    if (command("Чтение результатов тестирования", 16, bytesOf(zereda::ReadSelfTest)).ok()) {
        if (auto decoded = DecodeSelfTest(model(), AnswerBytes()))
            Flags = *decoded;
        else
            SetResult(1, "некорректный результат тестирования");
    }
    DetailDone();
    return Result().ok();
}

void TZereda::ReadBlock(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                        std::uint8_t Memory) {
    Data.clear();
    const auto kind = static_cast<MemoryKind>(Memory);
    // Only memory kinds 0..2 that have commands for this model are accepted, and Count must fit
    // the one-byte length, 1..255.
    const auto commands = Memory <= 2 ? MemoryCommandsOf(model(), kind) : std::nullopt;
    if (!commands || Count == 0 || Count > 255) {
        SetResult(results::BadInputParameters);
        return;
    }
    char where[64];
    std::snprintf(where, sizeof where, " 0x%06X %u byte(s)", Address, Count);
    BeginAction("Чтение " + std::string(MemoryName(kind)) + where);
    bool complete = false;
    // Up to three tries for a complete block. A failed exchange stops at once and keeps its own
    // result.
    for (int attempt = 0; attempt < 3 && !complete; ++attempt) {
        if (!execute(ReadMemoryRequest(*commands, Address, static_cast<std::uint8_t>(Count))).ok())
            break;
        const Bytes b = AnswerBytes();
        if (!b.empty() && byteAt(b, 0) == Count && b.size() - 1 == Count) {
            Data = toHex(b.substr(1));
            complete = true;
        }
    }
    // A short or mismatched block must not pass as data: the image would shift.
    if (!complete && Result().ok()) {
        std::snprintf(where, sizeof where, "0x%06X", Address);
        SetResult(1, "неполный ответ при чтении памяти по адресу " + std::string(where));
    }
    DetailDone();
}

void TZereda::WriteBlock(std::uint32_t Address, const std::string& HexData, std::uint8_t Memory,
                         std::uint32_t Count) {
    const auto kind = static_cast<MemoryKind>(Memory);
    const auto commands = Memory <= 2 ? MemoryCommandsOf(model(), kind) : std::nullopt;
    const auto data = fromHex(HexData);
    // The hex must decode to exactly Count bytes.
    if (!commands || !data || data->size() != Count || Count == 0 || Count > 255) {
        SetResult(results::BadInputParameters);
        return;
    }
    // The memory's own writeTimeFactor is passed with the write request.
    execute(WriteMemoryRequest(*commands, KeyByte(), Address, *data), commands->writeTimeFactor);
}

void TZereda::WriteDeviceImage(const std::string& HexImage) {
    // Two hex characters per byte.
    const std::uint32_t bytes = static_cast<std::uint32_t>(HexImage.size() / 2);
    // A BlockSize of 0 counts as no blocks. For 1000 bytes in blocks of 128 there are 8 blocks, so
    // the action size is 12·8+12 = 108.
    const std::uint32_t blocks = BlockSize == 0 ? 0 : (bytes + BlockSize - 1) / BlockSize;
    DoAction(0, "Запись конфигурации устройства", static_cast<int>(12 * blocks + 12));
    WriteBlocks(0, HexImage, static_cast<std::uint8_t>(MemoryKind::Eprom), bytes);
}

bool TZereda::ReadConfiguration() {
    const auto size = static_cast<std::uint32_t>(eprom_->GetImageSize());
    DoAction(0, "Чтение конфигурации устройства", static_cast<int>(2 * size));
    std::string image;
    ReadBlocks(0, size, image, static_cast<std::uint8_t>(MemoryKind::Eprom));
    // Nothing is kept or parsed when the read fails.
    if (!Result().ok()) return false;
    // Kept even when the image does not parse: it is what the device holds.
    if (KeepImageCopy) ImageCopy = image;
    return ParseConfiguration(image);
}

bool TZereda::WriteConfiguration() {
    std::string image;
    if (!BuildConfiguration(image)) return false;
    WriteDeviceImage(image);
    return Result().ok();
}

std::optional<std::size_t> TZereda::ConfigurationReadBackDifference() {
    std::string image;
    if (!BuildConfiguration(image)) return std::nullopt;
    const auto bytes = static_cast<std::uint32_t>(image.size() / 2);
    DoAction(0, "Чтение записанной конфигурации", static_cast<int>(2 * bytes));
    std::string read;
    ReadBlocks(0, bytes, read, static_cast<std::uint8_t>(MemoryKind::Eprom));
    if (!Result().ok()) return std::nullopt;
    // Compares the hex texts; a shorter read-back mismatches where it ends.
    const auto at = std::mismatch(image.begin(), image.end(), read.begin(), read.end()).first;
    // Returns none both when the images agree and when a step fails; Result tells those two cases
    // apart.
    if (at == image.end()) return std::nullopt;
    // Halving the hex position gives the byte offset: a first difference at character 9 is byte 4.
    return static_cast<std::size_t>(at - image.begin()) / 2;
}

bool TZereda::ParseConfiguration(std::string_view Image) {
    SetResult(eprom_->ParseImage(Image));
    return Result().ok();
}

bool TZereda::BuildConfiguration(std::string& Image) {
    SetResult(eprom_->BuildImage(Image));
    return Result().ok();
}

bool TZereda::SaveConfigurationFile(const std::string& FileName) {
    std::string image;
    if (!BuildConfiguration(image)) return false;
    std::string error;
    if (!SaveConfigurationImage(FileName, image, error)) SetResult(1, "Ошибка записи в файл!");
    return Result().ok();
}

bool TZereda::LoadConfigurationFile(const std::string& FileName) {
    std::string error;
    const auto image = LoadConfigurationImage(FileName, error);
    if (!image) {
        SetResult(1, "Ошибка чтения файла!");
        return false;
    }
    return ParseConfiguration(*image);
}

bool TZereda::ReadSerialNumber() {
    std::string hex;
    ReadBlocks(0, 2, hex, static_cast<std::uint8_t>(MemoryKind::Eprom));
    if (!Result().ok()) return false;
    // The serial number is the first two image bytes, low byte first.
    eprom_->SerialNumber = static_cast<std::uint16_t>(ReadLittleEndian(*fromHex(hex), 0, 2));
    return true;
}

// --- TZereda44102 ---

TZereda44102::TZereda44102(EventLoop& loop)
    : TZereda44102(loop, std::make_unique<TZereda44102Eprom>()) {}

TZereda44102::TZereda44102(EventLoop& loop, std::unique_ptr<TZereda44102Eprom> eprom)
    : TZereda(loop) {
    // The derived eprom replaces the one the base constructor made.
    eprom_ = std::move(eprom);
}

TZereda44102::~TZereda44102() {
    Cancel();
    setPort(nullptr);
}

const Framing& TZereda44102::framing() const {
    // Byte framing selects the escaped framing; otherwise the text framing is used.
    return ByteFraming ? static_cast<const Framing&>(escapedFraming()) : asciiFraming();
}

Bytes TZereda44102::BuildPacket(const std::string& Data) {
    // With byte framing and RawFrames, the hex is sent as it stands, with no device id, sender id
    // or seal, so no new sender id is taken either.
    if (ByteFraming && RawFrames) return fromHex(Data).value_or(Bytes());
    return TZereda::BuildPacket(Data);
}

std::uint32_t TZereda44102::recordLength() const {
    return static_cast<std::uint32_t>(
        static_cast<const TZereda44102Eprom&>(*eprom_).GetRecordLength());
}

std::optional<Bytes> TZereda44102::findRecordParameters(TDateTime Time) const {
    // Passed as a first field and an end one past the last, so Minute is included.
    return FindRecordParameters(Time, Year, Minute + 1);
}

std::int32_t TZereda44102::FindRecord(TDateTime Time) {
    // A time of zero or earlier gives -1 without asking the device.
    if (Time <= 0) return -1;
    BeginAction("Поиск записи...");
    std::int32_t number = -1;
    const auto parameters = findRecordParameters(Time);
    if (!parameters) {
        SetResult(records::BadDate);
    } else if (execute(archiveRequest(zereda::FindRecord) + *parameters, 5).ok()) {
        const Bytes b = AnswerBytes();
        if (b.size() >= 2)
            number = static_cast<std::int32_t>(ReadLittleEndian(b, 0, 2));
        else
            SetResult(1, "некорректный номер записи");
    }
    DetailDone();
    return number;
}

std::unique_ptr<TZeredaRecord> TZereda44102::DecodeRecord(std::string_view HexText) {
    TResultCode result;
    auto record = DecodeZereda44102Record(HexText, Eprom(), result, DecodeBadCheckRecords);
    SetResult(result);
    return record;
}

std::unique_ptr<TZeredaDataBlock> TZereda44102::ReadAdapter(int Index) {
    // Every parameter a device may deliver: bits 0..55 of the request word.
    static constexpr std::int32_t AllLow = -1;
    static constexpr std::int32_t AllHigh = 0xFFFFFF;
    DoAction(0, "Опрос внешнего устройства", 0, 2);
    TZereda44102SeriesAdapter* adapter =
        Index < 0 ? nullptr : Eprom().GetAdapter(static_cast<std::size_t>(Index));
    // Saved here and restored at the end whatever the exchange gave, because a known adapter
    // lengthens the timeout by its answer time for this one request.
    const std::uint32_t deviceTimeOut = TimeOutMs;
    std::uint32_t timeFactor = 5;
    if (adapter != nullptr) {
        TimeOutMs +=
            static_cast<std::uint32_t>(std::max(0, adapter->GetAnswerTime(AllLow, AllHigh)));
        // With a known adapter, the added timeout replaces the time factor 5 used otherwise.
        timeFactor = 1;
    }
    char text[256];
    std::snprintf(text, sizeof text, "Опрос адаптера #%d (%s)", Index,
                  adapter != nullptr ? adapter->Attributes.Caption.c_str() : "");
    BeginAction(text);
    std::unique_ptr<TZeredaDataBlock> block;
    // The adapter index travels as its low byte.
    const Bytes request{static_cast<char>(zereda::ReadAdapter), static_cast<char>(Index & 0xFF)};
    if (execute(request, timeFactor).ok()) {
        if (adapter == nullptr) {
            // An exchange that succeeds for an index with no configured adapter still fails, since
            // no adapter can parse the answer.
            SetResult(204, "Конфигурация неверная!");
        } else {
            // The answer's data follow its status byte and one more byte.
            const std::string data = AnswerData();
            TResultCode result = results::Ok;
            block = adapter->ParseAnswer(
                std::string_view(data).substr(std::min<std::size_t>(4, data.size())), result);
            if (block) block->Name = adapter->Attributes.Caption;
            SetResult(result);
        }
    }
    TimeOutMs = deviceTimeOut;
    DetailDone();
    return block;
}

bool TZereda44102::ArchiveInfo(int, TArchiveInfo& Info) {
    const TZereda44102Eprom& config = Eprom();
    Info = {};
    Info.RecordLength = recordLength();
    Info.Memory = static_cast<std::uint32_t>(MemoryKind::Ram);
    Info.StartAddress = ArchiveStart;
    Info.MaxRecords = config.MaxRecords;
    // Record length times MaxRecords: 64-byte records and 1000 records give 64000.
    Info.ArchiveBytes = Info.RecordLength * Info.MaxRecords;
    const std::int32_t current = CurrentRecordNumber();
    // A failed read leaves CurrentRecord at 0, and the function returns false.
    Info.CurrentRecord = static_cast<std::uint32_t>(current);
    return Result().ok();
}

// --- TZereda44102RC ---

TZereda44102RC::TZereda44102RC(EventLoop& loop)
    : TZereda44102(loop, std::make_unique<TZereda44102RCEprom>()) {}

TZereda44102RC::~TZereda44102RC() {
    Cancel();
    setPort(nullptr);
}

bool TZereda44102RC::ReadConfiguration() {
    constexpr std::uint32_t HeaderBytes = 768;
    constexpr std::size_t AdapterCountAt = 14;
    constexpr std::uint32_t DescriptorBytes = 32;
    const auto memory = static_cast<std::uint8_t>(MemoryKind::Eprom);
    // Reads the 768-byte header first, then the adapter descriptors, the sender area and the
    // analysis program, each only when the image read so far shows it is there. Each part lands at
    // its own address in one hex image, pre-filled with '0' so that unread gaps parse as zero
    // bytes.
    std::string image(2 * static_cast<std::size_t>(eprom_->GetImageSize()), '0');
    // Reads one part into its place; the image grows with zeros for a part beyond its end.
    const auto readPart = [&](std::uint32_t address, std::uint32_t count) {
        std::string part;
        ReadBlocks(address, count, part, memory);
        if (!Result().ok()) return false;
        const std::size_t at = 2u * address;
        // A part past the image's end widens it: a 16-byte part at address 1000 needs 2032
        // characters.
        if (image.size() < at + part.size()) image.resize(at + part.size(), '0');
        image.replace(at, part.size(), part);
        return true;
    };

    DoAction(0, "Чтение конфигурации устройства", static_cast<int>(2 * HeaderBytes));
    if (!readPart(0, HeaderBytes)) return false;
    // The adapter count is the single byte at header offset 14, read from its two hex characters:
    // "0A" gives 10.
    const auto adapters = static_cast<std::uint32_t>(hexValue(image[2 * AdapterCountAt]) * 16 +
                                                     hexValue(image[2 * AdapterCountAt + 1]));
    if (adapters > 0) {
        // 32 bytes per adapter plus one more: 3 adapters read 97 bytes starting at byte 768.
        const std::uint32_t bytes = DescriptorBytes * adapters + 1;
        DoAction(0, "Загрузка параметров адаптеров", static_cast<int>(2 * bytes));
        if (!readPart(HeaderBytes, bytes)) return false;
    }
    TZeredaSender sender;
    // The sender header is taken from the image as read so far, which holds the header and the
    // descriptors.
    sender.ReadHeader(image);
    if (sender.HasSender() && sender.AreaSize > 0) {
        DoAction(0, "Загрузка настроек рассылки", 2 * sender.AreaSize);
        if (!readPart(static_cast<std::uint32_t>(sender.AreaStart),
                      static_cast<std::uint32_t>(sender.AreaSize)))
            return false;
    }
    const TProgrammDesc programm = ReadProgrammDesc(image, 0);
    // Only a program of kind 2 with a nonzero length is read.
    if (programm.Kind == 2 && programm.Length > 0) {
        DoAction(0, "Чтение программы анализа АС", 2 * programm.Length);
        DetailStart();
        if (!readPart(static_cast<std::uint32_t>(programm.Start),
                      static_cast<std::uint32_t>(programm.Length)))
            return false;
    }
    // Kept even when the image does not parse: it is what the device holds.
    if (KeepImageCopy) ImageCopy = image;
    return ParseConfiguration(image);
}

TTransitCmdResult TZereda44102RC::TransitCmd(std::uint8_t Channel, std::uint32_t OutSpeed,
                                             std::uint32_t InSpeed, std::uint8_t Interface,
                                             std::uint8_t Format, std::uint32_t TimeOutMs,
                                             std::uint8_t Marker, std::uint8_t Length,
                                             const Bytes& Data) {
    DebugLog(TransitLog, "send " + toHex(Data, " "));
    DoAction(0, "Транзитная команда", 32, 1);
    DetailStart();
    const TransitRequest request{Channel,   OutSpeed, InSpeed, Interface, Format,
                                 TimeOutMs, Marker,   Length,  Data};
    // The parameter TimeOutMs shadows the member, hence this->. The device timeout is extended by
    // the transit's own timeout for this one request and restored before the answer is read.
    const std::uint32_t deviceTimeOut = this->TimeOutMs;
    this->TimeOutMs = deviceTimeOut + TimeOutMs;
    TTransitCmdResult out;
    out.ResultCode = execute(bytesOf(Transit) + TransitParameters(request));
    this->TimeOutMs = deviceTimeOut;
    if (out.ResultCode.ok()) {
        const Bytes b = AnswerBytes();
        if (b.size() >= 1) out.Status = byteAt(b, 0);
        // Status is byte 0, the answer length is byte 1, and the answer bytes follow: 00 03 AA BB
        // CC gives status 0 and answer AA BB CC. A length beyond the data keeps only what is
        // there.
        if (b.size() >= 2) out.Answer = b.substr(2, byteAt(b, 1));
        DebugLog(TransitLog, "answer " + toHex(out.Answer, " "));
    }
    DetailDone();
    return out;
}

std::uint8_t TZereda44102RC::CurrentBase() const {
    const int base = static_cast<const TZereda44102RCEprom&>(*eprom_).CurrentBase;
    // A stored -1 selects base 0, and a value that is too large selects the last base.
    return static_cast<std::uint8_t>(std::clamp(base, 0, TZeredaBase::Count - 1));
}

const TZeredaBase& TZereda44102RC::Base() const {
    return static_cast<const TZereda44102RCEprom&>(*eprom_).Bases[CurrentBase()];
}

std::optional<Bytes> TZereda44102RC::findRecordParameters(TDateTime Time) const {
    const TZeredaBase& base = Base();
    // DateFormat2 is the first date field and DateFormat is one past the last. The range must be
    // non-empty and end within DateFieldCount; otherwise no parameters are made, and FindRecord
    // reports BadDate.
    if (base.DateFormat2 < 0 || base.DateFormat <= base.DateFormat2 ||
        base.DateFormat > static_cast<int>(DateFieldCount))
        return std::nullopt;
    return FindRecordParameters(Time, static_cast<unsigned>(base.DateFormat2),
                                static_cast<unsigned>(base.DateFormat));
}

std::unique_ptr<TZeredaRecord> TZereda44102RC::DecodeRecord(std::string_view HexText) {
    TResultCode result;
    auto record = DecodeBaseRecord(HexText, Base(), Eprom(), result, DecodeBadCheckRecords);
    SetResult(result);
    return record;
}

bool TZereda44102RC::ArchiveInfo(int Index, TArchiveInfo& Info) {
    const TZeredaBase& base = Base();
    // Archive bases ask the device through ReadBaseInfo. Other bases are described from the
    // configuration plus the current record number.
    if (base.Kind == bkArchive) return ReadBaseInfo(Index, Info);
    Info = {};
    const std::int32_t current = CurrentRecordNumber();
    if (!Result().ok()) return false;
    Info.CurrentRecord = static_cast<std::uint32_t>(current);
    Info.Memory = static_cast<std::uint32_t>(base.Memory);
    Info.StartAddress = static_cast<std::uint32_t>(base.StartAddress);
    // At least one record is assumed.
    Info.MaxRecords = static_cast<std::uint32_t>(std::max(base.MaxRecords, 1));
    Info.RecordLength = recordLength();
    Info.ArchiveBytes = Info.RecordLength * Info.MaxRecords;
    return true;
}

bool TZereda44102RC::ReadBaseInfo(int Index, TArchiveInfo& Info) {
    Info = {};
    if (Base().Kind != bkArchive) {
        SetResult(1, "неверный тип базы");
        return false;
    }
    // The request carries the current base number and the index's low byte.
    const Bytes request{static_cast<char>(zereda::ReadBaseInfo), static_cast<char>(CurrentBase()),
                        static_cast<char>(Index & 0xFF)};
    if (command("Чтение информации о базе", 15, request).ok()) {
        if (const auto info = DecodeBaseInfo(AnswerBytes()))
            Info = *info;
        else
            SetResult(1, "некорректная информация о базе");
    }
    DetailDone();
    return Result().ok();
}

std::unique_ptr<TZereda> CreateZereda(Model model, EventLoop& loop) {
    // Any other model gets the RC class.
    if (model == Model::Zereda44102) return std::make_unique<TZereda44102>(loop);
    return std::make_unique<TZereda44102RC>(loop);
}

}  // namespace voz
