#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "devices/date_time.h"
#include "devices/result_code.h"

// The concentrator's request vocabulary, shared by the device classes, the simulated
// concentrator and the tests: command codes, frames in both framings, status bytes and the
// layouts of parameters and answers.
namespace voz::zereda {

enum Command : std::uint8_t {
    ReadClock = 0x01,
    SetClock = 0x02,
    CurrentRecordNumber = 0x03,
    RecordCapacity = 0x04,
    RecordBlock = 0x05,
    ReadAdapter = 0x06,
    ReadEprom = 0x07,
    WriteEprom = 0x08,
    ReadRam = 0x09,
    ReadVersion = 0x0A,
    StartSelfTest = 0x0B,
    ReadSelfTest = 0x0C,
    FindRecord = 0x0D,
    Transit = 0x19,
    ReadBaseInfo = 0x9B,
    // The radio-channel model's forms of the archive commands carry the base number first.
    BaseForm = 0x80,
    WriteRam = 0xEB,
    WriteFlash = 0xEC,
    ReadFlash = 0xED,
    WritePassword = 0xFA,
    SendFE = 0xFE,
    PasswordFrame = 0xFF,
};

enum class Model { Zereda44102, Zereda44102RC };

// The password the concentrators leave the factory with; it needs no password frames.
inline constexpr std::string_view DefaultPassword = "1734952";
inline constexpr std::size_t PasswordLength = 7;

// --- framing ---

// One way of putting a body (two address bytes, then the payload) on the line.
class Framing {
  public:
    virtual ~Framing() = default;
    // The frame for `body`.
    virtual Bytes seal(const Bytes& body) const = 0;
    // The bodies of every complete, valid frame in `buffer`, in order, without check bytes.
    virtual std::vector<Bytes> open(std::string_view buffer) const = 0;
};

// "/" + hex pairs + "!" + ZeredaAsciiSum of the pairs + CR LF.
class AsciiFraming final : public Framing {
  public:
    Bytes seal(const Bytes& body) const override;
    std::vector<Bytes> open(std::string_view buffer) const override;
};

// 1B 01, body and ZeredaBinCheck with every 1B doubled, 1B 00. Received frames may carry
// 1B n (n other than 00, 01, 1B) for a run of n zero bytes; `compressZeros` sends such runs.
class EscapedFraming final : public Framing {
  public:
    explicit EscapedFraming(bool compressZeros = false) : compressZeros_(compressZeros) {}
    Bytes seal(const Bytes& body) const override;
    std::vector<Bytes> open(std::string_view buffer) const override;
    // The decoded bytes of the frame starting at `from` (1B 01), check byte included; empty
    // when the frame is incomplete or its check fails. `end` receives the position after it.
    static std::optional<Bytes> decodeAt(std::string_view buffer, std::size_t from,
                                         std::size_t* end = nullptr);

  private:
    bool compressZeros_;
};

const AsciiFraming& asciiFraming();
const EscapedFraming& escapedFraming();

// True when `buffer` starts like an escaped frame rather than an ASCII one.
bool looksEscaped(std::string_view buffer);

// --- status ---

// The result an answer's status byte sets; none for a status outside the table.
std::optional<TResultCode> StatusResult(std::uint8_t status);

// --- fields ---

std::uint8_t ToBcd(unsigned value);
// Empty when a nibble is above 9.
std::optional<unsigned> FromBcd(std::uint8_t byte);

// Little-endian unsigned integer of `size` bytes.
Bytes LittleEndian(std::uint32_t value, std::size_t size);
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size);

// Seconds, minutes, hours, day, month, year mod 100 in BCD.
Bytes ClockBytes(TDateTime time);
// The six clock bytes; a year of 90 or more is 19xx. Empty when undecodable.
std::optional<TDateTime> DecodeClock(std::string_view bytes);

// The version text as the device sends it (six characters).
struct TVersion {
    std::string Text;
    int Major = 0;
    int Minor = 0;
    std::string Suffix;
    friend bool operator==(const TVersion&, const TVersion&) = default;
};
// Empty fields when the text has no "." or a non-numeric part.
TVersion ParseVersion(std::string_view text);

// 24 flags; which ones a model fills is fixed by its answer layout.
using TSelfTestFlags = std::array<bool, 24>;
std::optional<TSelfTestFlags> DecodeSelfTest(Model model, std::string_view flagBytes);
// The answer bytes that give `flags` (the inverse, for the simulator).
Bytes EncodeSelfTest(Model model, const TSelfTestFlags& flags);

// Seven bytes: each password byte XOR 0x55 with its nibbles swapped, padded with 00.
Bytes EncodePassword(std::string_view password);

// --- memories ---

enum class MemoryKind : std::uint8_t { Ram = 0, Flash = 1, Eprom = 2 };

// "RAM", "Flash", "EPROM".
std::string_view MemoryName(MemoryKind kind);

struct MemoryCommands {
    std::uint8_t read;
    std::uint8_t write;
    std::size_t addressSize;
    // Writes carry the key byte before the address.
    bool keyed;
    std::uint32_t writeTimeFactor;
};
// Empty when the model has no such memory.
std::optional<MemoryCommands> MemoryCommandsOf(Model model, MemoryKind kind);
// The memory a read or write command addresses, or none.
std::optional<MemoryKind> MemoryOfCommand(std::uint8_t command, bool* isWrite = nullptr);

Bytes ReadMemoryRequest(const MemoryCommands& commands, std::uint32_t address, std::uint8_t count);
Bytes WriteMemoryRequest(const MemoryCommands& commands, std::uint8_t key, std::uint32_t address,
                         const Bytes& data);
// XOR of the serial number's two bytes.
std::uint8_t KeyByte(std::uint16_t serialNumber);

// --- archive ---

// What an archive holds and where: bytes per record, memory kind (0 RAM, 1 Flash, 2 EPROM),
// its start address, its record count, the current record and RecordLength × MaxRecords.
struct TArchiveInfo {
    std::uint32_t RecordLength = 0;
    std::uint32_t Memory = 0;
    std::uint32_t StartAddress = 0;
    std::uint32_t MaxRecords = 0;
    std::uint32_t CurrentRecord = 0;
    std::uint32_t ArchiveBytes = 0;
    friend bool operator==(const TArchiveInfo&, const TArchiveInfo&) = default;
};

// The date fields of records and of record searches, in their stored order.
enum DateField : unsigned { Year, Month, Day, Hour, Minute, Second, DateFieldCount };

// Fields [first, end) of year mod 100, month, day, hour, minute, second as BCD bytes.
Bytes RecordDateBytes(TDateTime time, unsigned first, unsigned end);
// The time of `count` BCD fields from year on (count at most 6); a missing month or day is 1,
// a missing time field 0; a year of 90 or more is 19xx. Empty when a field is not BCD or the
// date does not exist.
std::optional<TDateTime> DecodeRecordDate(std::string_view bytes, unsigned count);

// The search parameters: the number of bytes that follow, the date fields [first, end), 00.
Bytes FindRecordParameters(TDateTime time, unsigned first, unsigned end);
// The searched time of parameters whose fields start with the year; empty when malformed.
std::optional<TDateTime> ParseFindRecordParameters(std::string_view bytes);

// A record block: record number 16-bit, offset 16-bit, length 8-bit.
struct RecordSpan {
    std::uint16_t number = 0;
    std::uint16_t offset = 0;
    std::uint8_t length = 0;
    friend bool operator==(const RecordSpan&, const RecordSpan&) = default;
};
Bytes RecordBlockParameters(const RecordSpan& block);
std::optional<RecordSpan> ParseRecordBlockParameters(std::string_view bytes);

// The check byte a record ends with: 255 minus ZeredaAsciiSum of the bytes before it.
std::uint8_t RecordCheck(std::string_view recordBytes);

// The answer of a base-information request: record length (1 byte), memory (1), start
// address (3), record count (2), current record (2).
Bytes BaseInfoAnswer(const TArchiveInfo& info);
// ArchiveBytes is computed; empty when the answer is short.
std::optional<TArchiveInfo> DecodeBaseInfo(std::string_view bytes);

// --- transit ---

inline constexpr std::array<std::uint32_t, 14> TransitSpeeds{
    115200, 57600, 38400, 28800, 19200, 9600, 4800, 2400, 1200, 600, 300, 150, 110, 100};
// Index in TransitSpeeds; 0 for a speed not in the list.
std::uint8_t TransitSpeedCode(std::uint32_t speed);

inline constexpr std::array<std::string_view, 4> TransitInterfaces{"RS232TTL", "RS232", "RS485",
                                                                   "RS232TTL-Multical"};
inline constexpr std::array<std::string_view, 3> TransitFormats{"8N1", "8O1", "8E1"};

struct TransitRequest {
    std::uint8_t channel = 0;
    std::uint32_t outSpeed = 9600;
    std::uint32_t inSpeed = 9600;
    std::uint8_t interface = 0;
    std::uint8_t format = 0;
    std::uint32_t timeOutMs = 0;
    std::uint8_t marker = 0;
    std::uint8_t length = 0;
    Bytes data;
};
// The request bytes after the command code.
Bytes TransitParameters(const TransitRequest& request);
// The inverse, for the simulator; empty when the bytes are short or the frame length wrong.
struct TransitFields {
    std::uint8_t channel, outCode, inCode, lineByte, timeOut50, marker, length;
    Bytes data;
};
std::optional<TransitFields> ParseTransitParameters(std::string_view bytes);

}  // namespace voz::zereda
