/*
 * Reads this model's configuration image from hex text into header settings, a poll schedule,
 * adapter descriptors, an optional text block, a password and a clock correction, and rebuilds the
 * image from them. ParseImage normalises the text, refuses it outright when the header checksum
 * fails, and reports a bad descriptor-area checksum only after reading everything. Reading order
 * matters: the header supplies AdapterCount, which places both the descriptors and the text block
 * after them. BuildImage writes into an all-zero image in a fixed order, seals each checksum once
 * its range is final, and hands the image over only when every step succeeded. The shared helpers
 * pack index, mode and flag bits into single bytes and refuse values that do not fit.
 */
#include "adapters/zereda44102_eprom.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "adapters/adapter_descriptor.h"
#include "adapters/config_field.h"
#include "adapters/hex_text.h"
#include "adapters/image_checksum.h"
#include "adapters/password_scrambling.h"
#include "adapters/switch_date.h"
#include "adapters/value_codec.h"

namespace voz {

namespace {

constexpr std::size_t Header = 0;
// The header checksum covers bytes 0..254 and is stored at byte 255.
constexpr std::size_t HeaderBytes = 255;
constexpr std::size_t Checksum1At = 255;
constexpr std::size_t FirstDescriptor = 256;
constexpr std::size_t Checksum2Bytes = 4095;  // bytes 256..4350
constexpr std::size_t Checksum2At = 4352;
// The text block must end at or before this byte.
constexpr std::size_t LastCoveredByte = 4350;
// The summer date, then the winter date.
constexpr std::size_t SummerAt = 4360;
// Four BCD digits in two bytes.
constexpr std::size_t ClockCorrectionAt = 4366;
// The schedule has one two-byte slot per entry: the hour byte (mark in bit 7) and then the minute
// byte.
constexpr std::size_t ScheduleAt = 15;
// The text period is stored as a count of these units, so a single byte reaches 255 × 50 = 12750.
constexpr int TextPeriodUnit = 50;
// Negative corrections are stored offset by the modulus, so -1 is stored as 9999. Stored values
// above 5000 read back as negative.
constexpr int ClockCorrectionMin = -4999;
constexpr int ClockCorrectionMax = 5000;
constexpr int ClockCorrectionModulus = 10000;
constexpr int DefaultDealerIndex = 3;
// The top bit of the polls-per-hour byte is a flag; the low 7 bits hold the count.
constexpr std::uint8_t PollFlagBit = 0x80;

const TConfigField& field(Zereda44102Field f) {
    return Zereda44102Fields()[f];
}

// A byte or word field; 0 when its digits do not decode.
int read(std::string_view Image, Zereda44102Field f, std::size_t RecordOffset = 0) {
    // Negative decode results (NoValue, -1) become 0, so a bad field reads as zero.
    const long double v = field(f).Read(Image, RecordOffset);
    return v < 0 ? 0 : static_cast<int>(v);
}

int readByteAt(std::string_view Image, std::size_t At) {
    const long double v = ReadHexValue(Image, At, vcUnsigned, 1);
    return v < 0 ? 0 : static_cast<int>(v);
}

TResultCode write(std::string& Image, Zereda44102Field f, long double Value,
                  std::size_t RecordOffset = 0) {
    return WriteConfigField(Image, field(f), Value, RecordOffset);
}

// A byte split into an index (bits 0-3), a mode (bits 4-5) and a flag (bit 7).
struct SplitByte {
    int Index = 0;
    int Mode = 0;
    int Flag = 0;
};

// For example, 0xB5 splits into index 5, mode 3 and flag 1. Bit 6 is discarded.
SplitByte split(int byte) {
    return {byte & 0x0F, byte >> 4 & 0x03, byte >> 7 & 0x01};
}

std::optional<int> join(const SplitByte& b) {
    // Out-of-range parts are refused rather than masked, so they cannot spill into neighbouring
    // bits.
    if (b.Index < 0 || b.Index > 15 || b.Mode < 0 || b.Mode > 3 || b.Flag < 0 || b.Flag > 1)
        return std::nullopt;
    return b.Index | b.Mode << 4 | b.Flag << 7;
}

TResultCode writeSplit(std::string& Image, std::size_t At, const SplitByte& b, const char* what) {
    const auto byte = join(b);
    if (!byte)
        return RefusedValue(std::string(what) + ": индекс " + std::to_string(b.Index) + ", режим " +
                            std::to_string(b.Mode) + ", флаг " + std::to_string(b.Flag) +
                            " не помещаются в байт");
    // The byte is written only after join succeeds, so a refused value leaves the image untouched.
    WriteHexValue(Image, At, vcUnsigned, 1, *byte);
    return results::Ok;
}

// A BCD digit pair of at most `limit`; none otherwise.
std::optional<int> bcd(int byte, int limit) {
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    // For example, 0x59 gives 59. 0x5A is rejected as non-BCD, and 0x24 is rejected when the limit
    // is 23.
    if (high > 9 || low > 9 || 10 * high + low > limit) return std::nullopt;
    return 10 * high + low;
}

int toBcd(int value) {
    // Valid for 0..99 only: 47 becomes 0x47.
    return value / 10 << 4 | value % 10;
}

// Evaluates a step and returns its result at once if it failed, so later steps never run on a
// refused value.
#define VOZ_TRY(expr)                      \
    do {                                   \
        const TResultCode result_ = expr;  \
        if (!result_.ok()) return result_; \
    } while (false)

}  // namespace

TZereda44102Eprom::TZereda44102Eprom() {
    // Default switch dates fall in the current year: summer on 25 March at 02:00 and winter on 25
    // October at 03:00. A date that does not encode becomes 0.
    const int year = DecodeDateTime(NowDateTime()).year;
    WinterSwitch = EncodeDateTime({year, 10, 25, 3, 0, 0, 0}).value_or(0);
    SummerSwitch = EncodeDateTime({year, 3, 25, 2, 0, 0, 0}).value_or(0);
}

std::unique_ptr<TCustomEprom> TZereda44102Eprom::Create() const {
    return std::make_unique<TZereda44102Eprom>();
}

void TZereda44102Eprom::Assign(const TCustomEprom& Source) {
    TAdaptersEprom::Assign(Source);
    const auto* s = dynamic_cast<const TZereda44102Eprom*>(&Source);
    // The base part is always copied. The model fields are copied only from another object of this
    // model, and never from itself.
    if (s == nullptr || s == this) return;
    RamSize = s->RamSize;
    MaxRecords = s->MaxRecords;
    ReportPeriod = s->ReportPeriod;
    SpeedIndex = s->SpeedIndex;
    AdapterCount = s->AdapterCount;
    RecordLength = s->RecordLength;
    Schedule = s->Schedule;
    ScheduleMarks = s->ScheduleMarks;
    ScheduleCount = s->ScheduleCount;
    HasText = s->HasText;
    TextParam = s->TextParam;
    TextPeriod = s->TextPeriod;
    Text = s->Text;
    PasswordHex = s->PasswordHex;
    ClockCorrection = s->ClockCorrection;
    WinterSwitch = s->WinterSwitch;
    SummerSwitch = s->SummerSwitch;
    SpeedFlag = s->SpeedFlag;
    SpeedMode = s->SpeedMode;
    DealerIndex = s->DealerIndex;
    DealerFlag = s->DealerFlag;
    DealerMode = s->DealerMode;
}

int TZereda44102Eprom::GetRecordLength() const {
    const int n = static_cast<int>(Adapters.size());
    // Seven fixed bytes plus one bit per adapter, rounded up to whole bytes, plus each adapter's
    // data. With 10 adapters that is 7 + 17/8 = 9 bytes before the data.
    int length = 7 + (n + 7) / 8;
    for (const auto& adapter : Adapters) length += adapter->GetDataSize(true);
    return length;
}

int TZereda44102Eprom::GetRecordCapacity() const {
    // Integer division counts whole records only.
    return GetMemorySize() / GetRecordLength();
}

int TZereda44102Eprom::GetMemorySize() const {
    // RamSize is counted in 32768-byte units on top of a 27136-byte base; RamSize 2 gives 92672.
    return RamSize * 32768 + 27136;
}

int TZereda44102Eprom::GetPollsPerDay() const {
    // A non-zero hourly rate takes precedence over the schedule.
    return PollsPerHour != 0 ? PollsPerHour * 24 : ScheduleCount;
}

// --- helpers the radio-channel image shares ---

std::optional<std::string> TZereda44102Eprom::PaddedImage(std::string_view Image) const {
    // Rejects odd lengths and non-hex characters, and upper-cases the digits. A short image is
    // padded with zeros to full size; a longer one is kept as it is.
    if (Image.size() % 2 != 0) return std::nullopt;
    std::string text(Image);
    for (char& c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::size_t size = 2 * static_cast<std::size_t>(GetImageSize());
    if (text.size() < size) text.resize(size, '0');
    return text;
}

std::string TZereda44102Eprom::BlankImage() const {
    return std::string(2 * static_cast<std::size_t>(GetImageSize()), '0');
}

void TZereda44102Eprom::ReadSpeedByte(std::string_view Image, std::size_t At) {
    const SplitByte b = split(readByteAt(Image, At));
    SpeedIndex = static_cast<std::uint8_t>(b.Index);
    SpeedMode = b.Mode;
    SpeedFlag = b.Flag;
}

TResultCode TZereda44102Eprom::WriteSpeedByte(std::string& Image, std::size_t At) const {
    return writeSplit(Image, At, {SpeedIndex, SpeedMode, SpeedFlag}, "Скорость");
}

void TZereda44102Eprom::ReadDealerByte(std::string_view Image, std::size_t At, int DefaultIndex) {
    const int byte = readByteAt(Image, At);
    SplitByte b = split(byte);
    // A set bit 6 or a zero index means the byte is unset, so the default index is used with mode
    // and flag 0. 0x40 reads as DefaultIndex.
    if ((byte & 0x40) != 0 || b.Index == 0) b = {DefaultIndex, 0, 0};
    DealerIndex = b.Index;
    DealerMode = b.Mode;
    DealerFlag = b.Flag;
}

TResultCode TZereda44102Eprom::WriteDealerByte(std::string& Image, std::size_t At) const {
    return writeSplit(Image, At, {DealerIndex, DealerMode, DealerFlag}, "Код \"диллера\"");
}

void TZereda44102Eprom::ReadSwitchDates(std::string_view Image, std::size_t At) {
    SummerSwitch = ReadSwitchDate(Image, At);
    // Each date takes three bytes, with summer first and winter right after it.
    WinterSwitch = ReadSwitchDate(Image, At + 3);
}

TResultCode TZereda44102Eprom::WriteSwitchDates(std::string& Image, std::size_t At) const {
    // If the winter date fails, the summer date may already have been written.
    if (!WriteSwitchDate(Image, At, SummerSwitch) || !WriteSwitchDate(Image, At + 3, WinterSwitch))
        return RefusedValue("даты перевода часов не помещаются в образ");
    return results::Ok;
}

void TZereda44102Eprom::ReadAdapters(std::string_view Image, std::size_t At, std::size_t Count) {
    ClearAdapters();
    for (std::size_t i = 0; i < Count; ++i) {
        const std::size_t at = At + DescriptorSize * i;
        // The first byte of each descriptor is the type code; it chooses the adapter class created
        // for it.
        const int code = readByteAt(Image, at);
        auto adapter = CreateDescriptorAdapter(RegistryModel(), code, this);
        ReadDescriptorCommon(Image, at, *adapter);
        // Byte 3 is the line byte and byte 5 the attempt count, both decoded by ReadLineBytes.
        ReadLineBytes(static_cast<std::uint8_t>(readByteAt(Image, at + 3)),
                      static_cast<std::uint8_t>(readByteAt(Image, at + 5)), *adapter);
        if (NumberedCaption(code)) adapter->UpdateCaption();
        Adapters.push_back(std::move(adapter));
    }
}

TResultCode TZereda44102Eprom::WriteAdapters(std::string& Image, std::size_t At) {
    // Too many adapters are refused before any descriptor is written.
    if (Adapters.size() > GetMaxAdapters())
        return RefusedValue(std::to_string(Adapters.size()) + " адаптеров, а помещается " +
                            std::to_string(GetMaxAdapters()));
    for (std::size_t i = 0; i < Adapters.size(); ++i) {
        const std::size_t at = At + DescriptorSize * i;
        TZereda44102SeriesAdapter& adapter = *Adapters[i];
        std::uint8_t line = 0;
        std::uint8_t attempts = 0;
        // The line byte is validated before the common part is written. It is then written after
        // that part, together with the attempt count.
        VOZ_TRY(LineBytes(adapter, i, line, attempts));
        VOZ_TRY(WriteDescriptorCommon(Image, at, i, adapter, ChannelExtraLimit()));
        WriteHexValue(Image, at + 3, vcUnsigned, 1, line);
        WriteHexValue(Image, at + 5, vcUnsigned, 1, attempts);
    }
    return results::Ok;
}

void TZereda44102Eprom::ReadLineBytes(std::uint8_t Line, std::uint8_t Attempts,
                                      TZereda44102SeriesAdapter& Adapter) const {
    // Bits 0-3 hold the baud index, bits 4-5 the line code and bit 6 a flag; bit 7 is ignored.
    // 0x5A gives baud 10, code 1, flag 1.
    Adapter.BaudIndex = Line & 0x0F;
    Adapter.LineCodeA = Line >> 4 & 0x03;
    Adapter.LineFlag = Line >> 6 & 0x01;
    Adapter.Attempts = Attempts;
}

TResultCode TZereda44102Eprom::LineBytes(const TZereda44102SeriesAdapter& Adapter,
                                         std::size_t Index, std::uint8_t& Line,
                                         std::uint8_t& Attempts) const {
    // Each part must fit its bit range, or the descriptor is refused.
    if (Adapter.BaudIndex > 15 || Adapter.LineCodeA < 0 || Adapter.LineCodeA > 3 ||
        Adapter.LineFlag > 1)
        return RefusedValue("адаптер " + std::to_string(Index) + ": скорость " +
                            std::to_string(Adapter.BaudIndex) + ", код линии " +
                            std::to_string(Adapter.LineCodeA) + ", флаг " +
                            std::to_string(Adapter.LineFlag) + " не помещаются в байт линии");
    Line = static_cast<std::uint8_t>(Adapter.BaudIndex | Adapter.LineCodeA << 4 |
                                     Adapter.LineFlag << 6);
    Attempts = Adapter.Attempts;
    return results::Ok;
}

void TZereda44102Eprom::ReadSchedule(std::string_view Image) {
    int last = -1;
    for (int i = 0; i < ScheduleSize; ++i) {
        const std::size_t at = ScheduleAt + 2 * static_cast<std::size_t>(i);
        const int hourByte = readByteAt(Image, at);
        const auto hour = bcd(hourByte & 0x7F, 23);
        const auto minute = bcd(readByteAt(Image, at + 1), 59);
        const auto k = static_cast<std::size_t>(i);
        // The mark is kept even when the time is unreadable.
        ScheduleMarks[k] = (hourByte & 0x80) != 0;
        // Hours above 23, minutes above 59 and non-BCD digits leave the slot at -1.
        if (!hour || !minute) {
            Schedule[k] = -1;
            continue;
        }
        Schedule[k] = TimeOfDay(*hour, *minute);
        // The last slot with a non-zero time sets the count; zero-time slots before it still
        // count.
        if (Schedule[k] != 0) last = i;
    }
    // 00:00 is the day's implicit first poll.
    ScheduleCount = last < 0 ? 1 : 1 + (1 + last);
}

TResultCode TZereda44102Eprom::WriteSchedule(std::string& Image) const {
    for (int i = 0; i < ScheduleSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool timed = Schedule[k] > 0;
        // Slots with neither a time nor a mark keep the blank image's zero bytes.
        if (!timed && !ScheduleMarks[k]) continue;
        int hour = 0;
        int minute = 0;
        if (timed) {
            const DateTimeFields f = DecodeDateTime(Schedule[k]);
            hour = f.hour;
            minute = f.minute;
        }
        const std::size_t at = ScheduleAt + 2 * k;
        // For example, 07:30 with a mark writes 0x87 and then 0x30. A mark without a time writes
        // 0x80 and then 0x00.
        WriteHexValue(Image, at, vcUnsigned, 1, (ScheduleMarks[k] ? 0x80 : 0) | toBcd(hour));
        WriteHexValue(Image, at + 1, vcUnsigned, 1, toBcd(minute));
    }
    return results::Ok;
}

// --- this model's image ---

void TZereda44102Eprom::ReadHeader(std::string_view Image) {
    SerialNumber = static_cast<std::uint16_t>(read(Image, zfSerialNumber));
    NetNumber = static_cast<std::uint8_t>(read(Image, zfNetNumber));
    RamSize = static_cast<std::uint8_t>(read(Image, zfRamSize));
    MaxRecords = static_cast<std::uint16_t>(read(Image, zfMaxRecords));
    ReportPeriod = static_cast<std::uint8_t>(read(Image, zfReportPeriod));
    const int polls = read(Image, zfPollsPerHour);
    // The low 7 bits are the rate; bit 7 goes to PollFlag.
    PollsPerHour = static_cast<std::uint8_t>(polls & 0x7F);
    PollFlag = (polls & PollFlagBit) != 0;
    RecordLength = static_cast<std::uint16_t>(read(Image, zfRecordLength));
    ReadSpeedByte(Image, field(zfSpeed).Offset);
    ReadDealerByte(Image, field(zfDealer).Offset, DefaultDealerIndex);
    // The switch dates lie outside the header checksum's bytes.
    ReadSwitchDates(Image, SummerAt);
    // This count is used unclamped to place the text block; ParseImage caps it only for reading
    // descriptors.
    AdapterCount = static_cast<std::uint8_t>(read(Image, zfAdapterCount));
}

TResultCode TZereda44102Eprom::WriteHeader(std::string& Image) const {
    // 127 is the largest rate that leaves bit 7 free for the flag.
    if (PollsPerHour > 127)
        return RefusedValue("опросов в час " + std::to_string(PollsPerHour) + ", а не больше 127");
    VOZ_TRY(write(Image, zfSerialNumber, SerialNumber));
    VOZ_TRY(write(Image, zfNetNumber, NetNumber));
    VOZ_TRY(write(Image, zfRamSize, RamSize));
    VOZ_TRY(write(Image, zfMaxRecords, MaxRecords));
    // The pointer is always reset to 0 in a built image.
    VOZ_TRY(write(Image, zfPointer, 0));
    VOZ_TRY(write(Image, zfReportPeriod, ReportPeriod));
    VOZ_TRY(write(Image, zfPollsPerHour,
                  PollsPerHour == 0 ? 0 : PollsPerHour | (PollFlag ? PollFlagBit : 0)));
    // The record length is recomputed from the current adapters rather than taken from the value
    // that was read.
    VOZ_TRY(write(Image, zfRecordLength, GetRecordLength()));
    VOZ_TRY(WriteSpeedByte(Image, field(zfSpeed).Offset));
    VOZ_TRY(WriteDealerByte(Image, field(zfDealer).Offset));
    return write(Image, zfAdapterCount, static_cast<long double>(Adapters.size()));
}

void TZereda44102Eprom::ReadText(std::string_view Image) {
    // After the descriptors, plus one byte, come a length byte, a parameter byte and a period
    // byte, followed by the text bytes.
    const std::size_t at = FirstDescriptor + 1 + DescriptorSize * AdapterCount;
    // A block starting past the covered range counts as no text.
    const int length = at <= LastCoveredByte ? readByteAt(Image, at) : 0;
    HasText = length != 0;
    if (!HasText) return;
    TextParam = readByteAt(Image, at + 1);
    TextPeriod = TextPeriodUnit * readByteAt(Image, at + 2);
    // Text bytes start at byte at+3, which is character 2(at+3). Past the end of the image the
    // text reads from an empty source.
    const std::size_t from = 2 * (at + 3);
    Text = HexToText(from < Image.size() ? Image.substr(from) : "",
                     static_cast<std::size_t>(length), TextPage::AsIs);
}

TResultCode TZereda44102Eprom::WriteText(std::string& Image) const {
    // The block follows the descriptors written, whatever AdapterCount was read as.
    const std::size_t at = FirstDescriptor + 1 + DescriptorSize * Adapters.size();
    if (!HasText) {
        // Without text, only a zero length byte is written, and only when it falls inside the
        // covered range.
        if (at <= LastCoveredByte) WriteHexValue(Image, at, vcUnsigned, 1, 0);
        return results::Ok;
    }
    // Room runs from byte at+3 through byte 4350. For example, at = 4340 leaves 8 bytes; a block
    // whose header itself passes the end leaves none.
    const std::size_t room = at + 3 <= LastCoveredByte + 1 ? LastCoveredByte + 1 - (at + 3) : 0;
    // The length byte also caps the text at 255 bytes.
    const std::size_t limit = std::min<std::size_t>(room, 255);
    if (Text.size() > limit)
        return RefusedValue("текст в " + std::to_string(Text.size()) +
                            " символов длиннее своего блока (помещается " + std::to_string(limit) +
                            ")");
    if (TextParam < 0 || TextParam > 255)
        return RefusedValue("параметр текста " + std::to_string(TextParam) +
                            " не помещается в байт");
    // The period must be a non-negative multiple of 50 with a quotient that fits a byte.
    if (TextPeriod < 0 || TextPeriod % TextPeriodUnit != 0 || TextPeriod / TextPeriodUnit > 255)
        return RefusedValue("период текста " + std::to_string(TextPeriod) +
                            " мс: нужно кратное 50 не больше 12750");
    WriteHexValue(Image, at, vcUnsigned, 1, static_cast<long double>(Text.size()));
    WriteHexValue(Image, at + 1, vcUnsigned, 1, TextParam);
    WriteHexValue(Image, at + 2, vcUnsigned, 1, TextPeriod / TextPeriodUnit);
    BytesToHex(Text, 2 * (at + 3), Image);
    return results::Ok;
}

void TZereda44102Eprom::ReadClockCorrection(std::string_view Image) {
    const long double v = ReadHexValue(Image, ClockCorrectionAt, vcBcd, 2);
    const int value = v < 0 ? 0 : static_cast<int>(v);
    // For example, a stored 9999 reads as -1 and 5001 as -4999. Undecodable digits read as 0.
    ClockCorrection = value > ClockCorrectionMax ? value - ClockCorrectionModulus : value;
}

TResultCode TZereda44102Eprom::WriteClockCorrection(std::string& Image) const {
    if (ClockCorrection < ClockCorrectionMin || ClockCorrection > ClockCorrectionMax)
        return RefusedValue("коррекция часов " + std::to_string(ClockCorrection) +
                            " вне пределов -4999..5000");
    const int stored =
        ClockCorrection < 0 ? ClockCorrection + ClockCorrectionModulus : ClockCorrection;
    WriteHexValue(Image, ClockCorrectionAt, vcBcd, 2, stored);
    return results::Ok;
}

TResultCode TZereda44102Eprom::ParseImage(std::string_view Image) {
    const auto padded = PaddedImage(Image);
    if (!padded) return results::BadValueFormat;
    const std::string& image = *padded;
    // A bad header checksum stops parsing before any field is read, so the object keeps its
    // previous settings.
    if (!ImageChecksumHolds(image, Header, HeaderBytes, Checksum1At)) return ConfigChecksumError;
    TResultCode result = results::Ok;
    ReadHeader(image);
    if (!ImageChecksumHolds(image, FirstDescriptor, Checksum2Bytes, Checksum2At))
        result = ConfigChecksum2Error;
    ReadSchedule(image);
    // At most GetMaxAdapters descriptors are read, even if the header claims more.
    ReadAdapters(image, FirstDescriptor, std::min<std::size_t>(AdapterCount, GetMaxAdapters()));
    ReadText(image);
    PasswordHex = ReadImagePassword(image, PasswordAt);
    ReadClockCorrection(image);
    return result;
}

TResultCode TZereda44102Eprom::BuildImage(std::string& Image) {
    // Clearing first means every failure leaves the caller with an empty image.
    Image.clear();
    std::string image = BlankImage();
    VOZ_TRY(WriteHeader(image));
    VOZ_TRY(WriteSwitchDates(image, SummerAt));
    VOZ_TRY(WriteSchedule(image));
    // The schedule at byte 15 lies inside the header bytes, so the header checksum is sealed only
    // after WriteSchedule.
    WriteImageChecksum(image, Header, HeaderBytes, Checksum1At);
    VOZ_TRY(WriteAdapters(image, FirstDescriptor));
    VOZ_TRY(WriteText(image));
    if (!WriteImagePassword(image, PasswordAt, PasswordHex))
        return RefusedValue("пароль \"" + PasswordHex +
                            "\": нужно 14 шестнадцатеричных цифр его символов");
    VOZ_TRY(WriteClockCorrection(image));
    // The descriptor-area checksum is sealed after all other writes.
    WriteImageChecksum(image, FirstDescriptor, Checksum2Bytes, Checksum2At);
    // The finished image replaces the output only when every step succeeded.
    Image = std::move(image);
    return results::Ok;
}

}  // namespace voz
