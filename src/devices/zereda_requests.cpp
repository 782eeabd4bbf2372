/*
 * Builds and parses the concentrator's wire data: two framings that wrap a body for the line, and
 * the byte layouts of request parameters and answers. AsciiFraming and EscapedFraming share one
 * contract: seal wraps one body, and open scans a receive buffer for every complete, valid frame
 * and returns the bodies without their check bytes. looksEscaped tells the two framings apart in a
 * buffer. The BCD, little-endian and date helpers are the building blocks the request encoders
 * use, and many encoders have a parser here that reads their output back.
 */
#include "devices/zereda_requests.h"

#include <algorithm>

#include "base/checksums.h"
#include "base/table_lookup.h"

namespace voz::zereda {
namespace {

// Escape byte of EscapedFraming: 1B 01 starts a frame, 1B 00 ends it, 1B 1B stands for a data byte
// 1B, and any other 1B n stands for a run of n zeros.
constexpr char Escape = 0x1B;

// Gives -1 for anything that is not a hex digit, so callers can reject blanks and other
// characters; both letter cases of A to F are accepted.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Runs one byte through the same toHex as the frame body, so the checksum is written in the same
// form as the pairs.
std::string hexByte(std::uint8_t b) {
    return toHex(std::string(1, static_cast<char>(b)));
}

}  // namespace

// The checksum covers the hex text, not the raw body; the second argument is the byte count, e.g.
// a 3-byte body gives 6 characters and a count of 3.
Bytes AsciiFraming::seal(const Bytes& body) const {
    const std::string pairs = toHex(body);
    return "/" + pairs + "!" + hexByte(ZeredaAsciiSum(pairs, pairs.size() / 2)) + "\r\n";
}

std::vector<Bytes> AsciiFraming::open(std::string_view buffer) const {
    std::vector<Bytes> bodies;
    // Each '/' is tried as a frame start, including one inside an earlier rejected frame, so
    // garbage before a real frame is skipped.
    for (std::size_t slash = buffer.find('/'); slash != std::string_view::npos;
         slash = buffer.find('/', slash + 1)) {
        const std::size_t bang = buffer.find('!', slash);
        const std::size_t lf = buffer.find('\n', slash);
        // A '\n' before the '!' means this line ended without a checksum, and the '!' that was
        // found belongs to a later frame.
        if (bang == std::string_view::npos || lf == std::string_view::npos || lf < bang) continue;
        const std::string_view pairs = buffer.substr(slash + 1, bang - slash - 1);
        // An odd number of characters cannot be whole bytes, and bang + 2 must lie inside the
        // buffer so both checksum digits can be read.
        if (pairs.size() % 2 != 0 || bang + 2 >= buffer.size()) continue;
        const int hi = hexValue(buffer[bang + 1]);
        const int lo = hexValue(buffer[bang + 2]);
        // The two checksum digits are read as one byte, high digit first: "!3F" gives 63.
        if (hi < 0 || lo < 0 || ZeredaAsciiSum(pairs, pairs.size() / 2) != hi * 16 + lo) continue;
        // Only hex digits count: the general hex reader would also skip blanks.
        if (pairs.empty() ||
            std::any_of(pairs.begin(), pairs.end(), [](char c) { return hexValue(c) < 0; }))
            continue;
        bodies.push_back(*fromHex(pairs));
    }
    return bodies;
}

Bytes EscapedFraming::seal(const Bytes& body) const {
    Bytes checked = body;
    // The check byte is computed over the body alone and is then escaped and compressed along with
    // it, so a check byte of 1B is doubled too.
    checked += static_cast<char>(ZeredaBinCheck(body));
    Bytes frame{Escape, 0x01};
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const char b = checked[i];
        if (b == Escape) {
            frame += {Escape, Escape};
            continue;
        }
        // Zero runs are compressed only when enabled. A run stops at 255 zeros, the most one count
        // byte can hold, and the rest starts a new run on the next pass. Example: five zeros give
        // 1B 05, while two zeros stay 00 00. A run of exactly 27 sends one literal 00, then 1B 1A
        // on the next pass.
        if (compressZeros_ && b == 0) {
            std::size_t run = 1;
            while (i + run < checked.size() && checked[i + run] == 0 && run < 0xFF) ++run;
            // A run count must not read as an end, start or escape marker.
            if (run >= 3 && run != 0x1B) {
                frame += {Escape, static_cast<char>(run)};
                // Skips the zeros just counted; the loop's ++i takes the last one.
                i += run - 1;
                continue;
            }
        }
        frame += b;
    }
    frame += {Escape, 0x00};
    return frame;
}

// Decoding starts two bytes past `from`, after the start marker. Each data byte is XORed into
// `check`, which starts at FF, so a frame passes only when the XOR of all decoded bytes, check
// byte included, is FF. Zero runs are appended without touching `check`, because zeros do not
// change an XOR.
std::optional<Bytes> EscapedFraming::decodeAt(std::string_view buffer, std::size_t from,
                                              std::size_t* end) {
    Bytes data;
    std::uint8_t check = 0xFF;
    for (std::size_t i = from + 2; i < buffer.size(); ++i) {
        std::uint8_t b = static_cast<std::uint8_t>(buffer[i]);
        if (b == 0x1B) {
            // An escape as the buffer's last byte leaves the frame incomplete.
            if (++i >= buffer.size()) return std::nullopt;
            const std::uint8_t n = static_cast<std::uint8_t>(buffer[i]);
            if (n == 0x00) {
                // `end` is set even when the frame then fails, so the caller knows where this
                // frame stopped.
                if (end != nullptr) *end = i + 1;
                if (data.empty() || check != 0) return std::nullopt;
                return data;
            }
            // A 1B 01 inside a frame is dropped and decoding goes on.
            if (n == 0x01) continue;
            if (n != 0x1B) {
                // Example: 1B 05 appends five 00 bytes.
                data.append(n, '\0');
                continue;
            }
        }
        // Plain bytes and the second 1B of a doubled pair both land here.
        data += static_cast<char>(b);
        check ^= b;
    }
    // The buffer ended before a 1B 00.
    return std::nullopt;
}

std::vector<Bytes> EscapedFraming::open(std::string_view buffer) const {
    std::vector<Bytes> bodies;
    for (std::size_t at = buffer.find("\x1B\x01"); at != std::string_view::npos;
         at = buffer.find("\x1B\x01", at + 1)) {
        // After an odd run of escape bytes this one is a stuffed data byte, not a start.
        std::size_t escapes = 0;
        while (escapes < at && buffer[at - 1 - escapes] == Escape) ++escapes;
        // In 1B 1B 01 the 1B found at `at` has one escape before it: the first two bytes are a
        // stuffed data 1B, and the 01 is data. In 1B 1B 1B 01 the count is two, so the last 1B 01
        // is a real start.
        if (escapes % 2 != 0) continue;
        std::size_t end = 0;
        // When decoding fails, the search resumes one byte later, so a start inside a damaged
        // frame is still tried.
        if (auto data = decodeAt(buffer, at, &end)) {
            // Drops the check byte.
            data->pop_back();
            bodies.push_back(std::move(*data));
            // Nothing inside a good frame starts another one.
            at = end - 1;
        }
    }
    return bodies;
}

// One shared instance each, built on first use.
const AsciiFraming& asciiFraming() {
    static const AsciiFraming framing;
    return framing;
}

const EscapedFraming& escapedFraming() {
    // Uses the default constructor, so frames sealed through it never carry zero runs.
    static const EscapedFraming framing;
    return framing;
}

bool looksEscaped(std::string_view buffer) {
    const auto escape = buffer.find("\x1B\x01");
    const auto slash = buffer.find('/');
    // Whichever marker comes first decides: a '/' before any 1B 01 means ASCII, and a buffer with
    // neither marker is not escaped.
    return escape != std::string_view::npos && (slash == std::string_view::npos || escape < slash);
}

std::optional<TResultCode> StatusResult(std::uint8_t status) {
    // Status bytes 0 to 6 map one to one onto results; anything above gives none.
    switch (status) {
        case 0:
            return results::Ok;
        case 1:
            return results::UnknownCommand;
        case 2:
            return results::BadCommandParameters;
        case 3:
            return results::WrongMode;
        case 4:
            return results::NoData;
        case 5:
            return results::CannotNow;
        case 6:
            return results::HardwareFault;
        default:
            return std::nullopt;
    }
}

std::uint8_t ToBcd(unsigned value) {
    // Only the last two decimal digits survive: 2024 gives 0x24, and 7 gives 0x07.
    return static_cast<std::uint8_t>((value / 10 % 10) << 4 | value % 10);
}

std::optional<unsigned> FromBcd(std::uint8_t byte) {
    // Example: 0x59 gives 59, while 0x5A is rejected because of its low nibble.
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) return std::nullopt;
    return (byte >> 4) * 10u + (byte & 0x0Fu);
}

Bytes LittleEndian(std::uint32_t value, std::size_t size) {
    Bytes out;
    // Byte i holds bits 8i to 8i+7, so 0x123456 with size 3 gives 56 34 12; bytes above `size` are
    // dropped.
    for (std::size_t i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    // Reading stops at the end of `bytes`, so missing high bytes count as zero instead of failing.
    for (std::size_t i = 0; i < size && at + i < bytes.size(); ++i)
        value |= static_cast<std::uint32_t>(byteAt(bytes, at + i)) << (8 * i);
    return value;
}

Bytes ClockBytes(TDateTime time) {
    const DateTimeFields f = DecodeDateTime(time);
    Bytes out;
    // Seconds come first; the century is dropped here and restored by the year pivot in
    // DecodeClock.
    for (int v : {f.second, f.minute, f.hour, f.day, f.month, f.year % 100})
        out += static_cast<char>(ToBcd(static_cast<unsigned>(v)));
    return out;
}

std::optional<TDateTime> DecodeClock(std::string_view bytes) {
    // All six bytes must be valid BCD; bytes after the sixth are ignored.
    if (bytes.size() < 6) return std::nullopt;
    unsigned v[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const auto d = FromBcd(byteAt(bytes, i));
        if (!d) return std::nullopt;
        v[i] = *d;
    }
    DateTimeFields f;
    f.second = static_cast<int>(v[0]);
    f.minute = static_cast<int>(v[1]);
    f.hour = static_cast<int>(v[2]);
    f.day = static_cast<int>(v[3]);
    f.month = static_cast<int>(v[4]);
    // Two-digit years 90 to 99 become 1990 to 1999, and 00 to 89 become 2000 to 2089.
    f.year = static_cast<int>(v[5] >= 90 ? 1900 + v[5] : 2000 + v[5]);
    return EncodeDateTime(f);
}

// Major is every digit before the first '.', and Minor is exactly the two characters after it.
// Fewer than two characters after the dot, or a non-digit in either part, gives an empty TVersion.
TVersion ParseVersion(std::string_view text) {
    const auto dot = text.find('.');
    auto number = [](std::string_view digits, int& out) {
        if (digits.empty()) return false;
        out = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    TVersion v;
    if (dot == std::string_view::npos || dot + 3 > text.size() ||
        !number(text.substr(0, dot), v.Major) || !number(text.substr(dot + 1, 2), v.Minor))
        return {};
    // Text keeps the whole input, including any characters after the suffix.
    v.Text = std::string(text);
    // The suffix is what follows the two minor digits, within the first four places after ".".
    const std::size_t suffixLength = dot + 1 < 4 ? 4 - (dot + 1) : 0;
    v.Suffix = std::string(text.substr(std::min(text.size(), dot + 3), suffixLength));
    return v;
}

namespace {
// Flag positions of the first answer byte's bits 0..7 (-1: not reported).
constexpr int Flags44102[8] = {0, 1, 2, 3, -1, -1, -1, 4};
// The RC model reports every bit of the first byte: bits 0, 1 and 3 at their own positions, bit 2
// at 9, and bits 4 to 7 at 10 to 13.
constexpr int Flags44102RC[8] = {0, 1, 9, 3, 10, 11, 12, 13};
}  // namespace

std::optional<TSelfTestFlags> DecodeSelfTest(Model model, std::string_view flagBytes) {
    // Only the RC model needs a second byte; bytes beyond those needed are ignored.
    const std::size_t need = model == Model::Zereda44102 ? 1 : 2;
    if (flagBytes.size() < need) return std::nullopt;
    TSelfTestFlags flags{};
    const int* map = model == Model::Zereda44102 ? Flags44102 : Flags44102RC;
    // First-byte flags are active low, so a cleared bit sets the flag. Example for Zereda44102:
    // 0x7E has bits 0 and 7 clear, so flags 0 and 4 are true and flags 1 to 3 are false.
    for (int bit = 0; bit < 8; ++bit)
        if (map[bit] >= 0)
            flags[static_cast<std::size_t>(map[bit])] = !(byteAt(flagBytes, 0) >> bit & 1);
    // The RC model's second byte is active high and fills flags 14 to 21 in bit order.
    if (model == Model::Zereda44102RC)
        for (int bit = 0; bit < 8; ++bit)
            flags[14 + static_cast<std::size_t>(bit)] = byteAt(flagBytes, 1) >> bit & 1;
    return flags;
}

Bytes EncodeSelfTest(Model model, const TSelfTestFlags& flags) {
    const int* map = model == Model::Zereda44102 ? Flags44102 : Flags44102RC;
    // Bits start set, because a set bit means a clear flag; bits the model does not report stay 1.
    std::uint8_t first = 0xFF;
    for (int bit = 0; bit < 8; ++bit)
        if (map[bit] >= 0 && flags[static_cast<std::size_t>(map[bit])])
            first = static_cast<std::uint8_t>(first & ~(1u << bit));
    Bytes out(1, static_cast<char>(first));
    if (model == Model::Zereda44102RC) {
        std::uint8_t second = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (flags[14 + static_cast<std::size_t>(bit)])
                second = static_cast<std::uint8_t>(second | 1u << bit);
        out += static_cast<char>(second);
    }
    return out;
}

// The output is always PasswordLength bytes: a longer password is cut, and a shorter one is padded
// with zero bytes before the transform. Example: '1' (0x31) XOR 0x55 is 0x64, swapped to 0x46; a
// zero pad byte gives 0x55.
Bytes EncodePassword(std::string_view password) {
    Bytes out;
    for (std::size_t i = 0; i < PasswordLength; ++i) {
        const std::uint8_t b = i < password.size() ? byteAt(password, i) : 0;
        const std::uint8_t x = b ^ 0x55;
        out += static_cast<char>((x << 4 | x >> 4) & 0xFF);
    }
    return out;
}

std::string_view MemoryName(MemoryKind kind) {
    switch (kind) {
        case MemoryKind::Ram:
            return "RAM";
        case MemoryKind::Flash:
            return "Flash";
        case MemoryKind::Eprom:
            return "EPROM";
    }
    // Reached only for a value outside the enum.
    return "";
}

// RAM and Flash use 3-byte addresses, keyed writes and a write time factor of 1. EPROM uses 2-byte
// addresses, no key and a factor of 5.
std::optional<MemoryCommands> MemoryCommandsOf(Model model, MemoryKind kind) {
    switch (kind) {
        case MemoryKind::Ram:
            return MemoryCommands{ReadRam, WriteRam, 3, true, 1};
        case MemoryKind::Flash:
            // Zereda44102 has no Flash commands.
            if (model == Model::Zereda44102) return std::nullopt;
            return MemoryCommands{ReadFlash, WriteFlash, 3, true, 1};
        case MemoryKind::Eprom:
            return MemoryCommands{ReadEprom, WriteEprom, 2, false, 5};
    }
    return std::nullopt;
}

std::optional<MemoryKind> MemoryOfCommand(std::uint8_t command, bool* isWrite) {
    const bool write = command == WriteRam || command == WriteFlash || command == WriteEprom;
    // isWrite is filled before the lookup, so an unknown command leaves it false.
    if (isWrite != nullptr) *isWrite = write;
    switch (command) {
        case ReadRam:
        case WriteRam:
            return MemoryKind::Ram;
        case ReadFlash:
        case WriteFlash:
            return MemoryKind::Flash;
        case ReadEprom:
        case WriteEprom:
            return MemoryKind::Eprom;
        default:
            return std::nullopt;
    }
}

// The request is the command, the address in the memory's address size, then the count. Example:
// reading 16 bytes of RAM at 0x010203 gives 09 03 02 01 10.
Bytes ReadMemoryRequest(const MemoryCommands& commands, std::uint32_t address, std::uint8_t count) {
    return Bytes(1, static_cast<char>(commands.read)) +
           LittleEndian(address, commands.addressSize) + static_cast<char>(count);
}

Bytes WriteMemoryRequest(const MemoryCommands& commands, std::uint8_t key, std::uint32_t address,
                         const Bytes& data) {
    Bytes out(1, static_cast<char>(commands.write));
    // When the memory is keyed, the key byte sits between the command and the address.
    if (commands.keyed) out += static_cast<char>(key);
    return out + LittleEndian(address, commands.addressSize) +
           static_cast<char>(data.size() & 0xFF) + data;
}

// Example: serial 0x1234 gives 0x12 XOR 0x34 = 0x26.
std::uint8_t KeyByte(std::uint16_t serialNumber) {
    return static_cast<std::uint8_t>((serialNumber >> 8) ^ (serialNumber & 0xFF));
}

Bytes RecordDateBytes(TDateTime time, unsigned first, unsigned end) {
    const DateTimeFields f = DecodeDateTime(time);
    const int fields[DateFieldCount] = {f.year % 100, f.month, f.day, f.hour, f.minute, f.second};
    Bytes out;
    // An `end` beyond DateFieldCount is clipped, and first >= end gives no bytes; first 0 and end
    // 3 give year, month and day.
    for (unsigned i = first; i < end && i < DateFieldCount; ++i)
        out += static_cast<char>(ToBcd(static_cast<unsigned>(fields[i])));
    return out;
}

std::optional<TDateTime> DecodeRecordDate(std::string_view bytes, unsigned count) {
    if (count > DateFieldCount || bytes.size() < count) return std::nullopt;
    // Fields that are not sent default to year 0, month 1, day 1 and time zero.
    unsigned v[DateFieldCount] = {0, 1, 1, 0, 0, 0};
    for (unsigned i = 0; i < count; ++i) {
        const auto d = FromBcd(byteAt(bytes, i));
        if (!d) return std::nullopt;
        v[i] = *d;
    }
    DateTimeFields f;
    // Example: count 2 with bytes 24 05 gives 2024-05-01 00:00:00, and count 0 gives 2000-01-01.
    f.year = static_cast<int>(v[Year] >= 90 ? 1900 + v[Year] : 2000 + v[Year]);
    f.month = static_cast<int>(v[Month]);
    f.day = static_cast<int>(v[Day]);
    f.hour = static_cast<int>(v[Hour]);
    f.minute = static_cast<int>(v[Minute]);
    f.second = static_cast<int>(v[Second]);
    return EncodeDateTime(f);
}

Bytes FindRecordParameters(TDateTime time, unsigned first, unsigned end) {
    const Bytes fields = RecordDateBytes(time, first, end);
    // The length byte counts the trailing 00 too, so year to day gives 04, three BCD bytes, then
    // 00.
    return static_cast<char>(fields.size() + 1) + fields + '\0';
}

std::optional<TDateTime> ParseFindRecordParameters(std::string_view bytes) {
    // The length byte must be at least 1 and must match the number of bytes that follow it
    // exactly.
    if (bytes.empty() || byteAt(bytes, 0) < 1 || bytes.size() != 1u + byteAt(bytes, 0))
        return std::nullopt;
    const unsigned fields = byteAt(bytes, 0) - 1u;
    // The last byte must be the trailing 00; the fields before it are taken as starting at the
    // year.
    if (byteAt(bytes, bytes.size() - 1) != 0) return std::nullopt;
    return DecodeRecordDate(bytes.substr(1, fields), fields);
}

Bytes RecordBlockParameters(const RecordSpan& block) {
    // Example: record 300, offset 16 and length 32 give 2C 01 10 00 20.
    return LittleEndian(block.number, 2) + LittleEndian(block.offset, 2) +
           static_cast<char>(block.length);
}

std::optional<RecordSpan> ParseRecordBlockParameters(std::string_view bytes) {
    // Exactly five bytes, matching RecordBlockParameters.
    if (bytes.size() != 5) return std::nullopt;
    return RecordSpan{static_cast<std::uint16_t>(ReadLittleEndian(bytes, 0, 2)),
                      static_cast<std::uint16_t>(ReadLittleEndian(bytes, 2, 2)), byteAt(bytes, 4)};
}

std::uint8_t RecordCheck(std::string_view recordBytes) {
    const std::string hex = toHex(recordBytes);
    // The sum runs over the record's hex text with its byte count, the same call AsciiFraming
    // makes on a body; the check is 255 minus that sum.
    return static_cast<std::uint8_t>(255 - ZeredaAsciiSum(hex, recordBytes.size()));
}

Bytes BaseInfoAnswer(const TArchiveInfo& info) {
    // Each field is cut to its byte width, e.g. StartAddress keeps its low 24 bits, giving nine
    // bytes in all.
    return LittleEndian(info.RecordLength, 1) + LittleEndian(info.Memory, 1) +
           LittleEndian(info.StartAddress, 3) + LittleEndian(info.MaxRecords, 2) +
           LittleEndian(info.CurrentRecord, 2);
}

std::optional<TArchiveInfo> DecodeBaseInfo(std::string_view bytes) {
    // Bytes after the ninth are ignored.
    if (bytes.size() < 9) return std::nullopt;
    TArchiveInfo info;
    info.RecordLength = ReadLittleEndian(bytes, 0, 1);
    info.Memory = ReadLittleEndian(bytes, 1, 1);
    info.StartAddress = ReadLittleEndian(bytes, 2, 3);
    info.MaxRecords = ReadLittleEndian(bytes, 5, 2);
    info.CurrentRecord = ReadLittleEndian(bytes, 7, 2);
    // Example: 1000 records of 32 bytes give 32000.
    info.ArchiveBytes = info.RecordLength * info.MaxRecords;
    return info;
}

std::uint8_t TransitSpeedCode(std::uint32_t speed) {
    const std::uint32_t* entry = FindEntry(TransitSpeeds, speed);
    // The code is the entry's offset from the start of TransitSpeeds: 9600 gives 5, and an
    // unlisted speed gives 0, the same code as 115200.
    return entry == nullptr ? 0 : static_cast<std::uint8_t>(entry - TransitSpeeds.data());
}

Bytes TransitParameters(const TransitRequest& r) {
    Bytes out;
    out += static_cast<char>(r.channel);
    out += static_cast<char>(TransitSpeedCode(r.outSpeed));
    out += static_cast<char>(TransitSpeedCode(r.inSpeed));
    // The interface goes in bits 6 and 7 and the format in bits 0 and 1: RS485 (2) with 8E1 (2)
    // gives 0x82.
    out += static_cast<char>((r.interface & 3) << 6 | (r.format & 3));
    // The time-out is sent in 50 ms steps, capped at 255: 1000 ms gives 20, and 20000 ms gives
    // 255.
    out += static_cast<char>(std::min<std::uint32_t>(r.timeOutMs / 50, 255));
    out += static_cast<char>(r.marker);
    out += static_cast<char>(r.length);
    // At most 255 data bytes are sent, so their count fits in the eighth byte.
    const Bytes frame = r.data.substr(0, 255);
    out += static_cast<char>(frame.size());
    return out + frame;
}

std::optional<TransitFields> ParseTransitParameters(std::string_view b) {
    // Eight fixed bytes come first, then exactly as many data bytes as byte 7 says.
    if (b.size() < 8 || b.size() != 8u + byteAt(b, 7)) return std::nullopt;
    return TransitFields{byteAt(b, 0), byteAt(b, 1), byteAt(b, 2), byteAt(b, 3),
                         byteAt(b, 4), byteAt(b, 5), byteAt(b, 6), Bytes(b.substr(8))};
}

}  // namespace voz::zereda
