/*
 * Reads and writes the hex image of the 4410.2RC configuration, which adds bases, a program, the
 * sender, a text block and a second line to the 4410.2 layout. ParseImage pads the text and
 * verifies the header, adapter-list and base-block checksums before any member changes. It then
 * reads header, schedule, descriptors, bases, text, program, sender, password and clock correction
 * in that order. BuildImage checks limits and area overlaps, writes into a blank image, and writes
 * each checksum only after the bytes it covers are final. It then cuts the image to the used
 * length.
 */
#include "adapters/zereda44102rc_eprom.h"

#include <algorithm>

#include "adapters/adapter_descriptor.h"
#include "adapters/config_field.h"
#include "adapters/hex_text.h"
#include "adapters/image_checksum.h"
#include "adapters/password_scrambling.h"
#include "adapters/value_codec.h"
#include "adapters/zereda44102rc_fields.h"
#include "devices/zereda_requests.h"

namespace voz {

namespace {

// Checksum 1 covers bytes 0..254 and sits at byte 255. The schedule's 120 two-byte entries fill
// bytes 15..254, so they lie inside it.
constexpr std::size_t Checksum1Bytes = 255;
constexpr std::size_t Checksum1At = 255;
constexpr std::size_t BaseBlockAt = 256;
constexpr std::size_t BaseBlockBytes = 431;  // bytes 256..686
constexpr std::size_t Checksum3At = 687;
constexpr std::size_t SummerAt = 695;
constexpr std::size_t DealerAt = 703;
constexpr std::size_t Line2At = 13;
constexpr std::size_t ScheduleAt = 15;
// Flag byte at 704, six parameter bytes, length at 711, then up to MaxText bytes from 712, ending
// exactly at HeaderSize (712 + 56 = 768).
constexpr std::size_t TextAt = 704;
constexpr std::size_t TextStartAt = 712;
constexpr int TextPresent = 0x0D;
constexpr int TextPeriodUnit = 50;
constexpr int DefaultDealerIndex = 5;
constexpr int AuxTimeUnit = 800;
constexpr int EmptyScheduleByte = 0xFF;
// Keeps a stored time positive even at 00:00, so that it counts as a poll.
constexpr double ScheduleNudge = 1e-9;

const TConfigField& field(Zereda44102RCField f) {
    return Zereda44102RCFields()[f];
}

// A negative field reading becomes 0.
int read(std::string_view Image, Zereda44102RCField f) {
    const long double v = field(f).Read(Image);
    return v < 0 ? 0 : static_cast<int>(v);
}

int readByteAt(std::string_view Image, std::size_t At) {
    const long double v = ReadHexValue(Image, At, vcUnsigned, 1);
    return v < 0 ? 0 : static_cast<int>(v);
}

void writeByteAt(std::string& Image, std::size_t At, int Value) {
    WriteHexValue(Image, At, vcUnsigned, 1, Value);
}

TResultCode write(std::string& Image, Zereda44102RCField f, long double Value) {
    return WriteConfigField(Image, field(f), Value);
}

// The braced list is fully evaluated, left to right, before the loop runs. So every write in it
// happens even after a refusal, and the first refusal in list order is returned.
TResultCode firstRefusal(std::initializer_list<TResultCode> results) {
    for (const TResultCode& r : results) {
        if (!r.ok()) return r;
    }
    return results::Ok;
}

// A period kept in units of 50 ms in one byte.
TResultCode checkPeriod(const char* what, int ms) {
    // 12750 ms is stored as 255. 12800 would need 256, and 75 is no multiple of 50, so both are
    // refused.
    if (ms >= 0 && ms % TextPeriodUnit == 0 && ms / TextPeriodUnit <= 255) return results::Ok;
    return RefusedValue(std::string(what) + " " + std::to_string(ms) +
                        " мс: нужно кратное 50 не больше 12750");
}

TResultCode checkByte(const char* what, int value) {
    if (value >= 0 && value <= 255) return results::Ok;
    return RefusedValue(std::string(what) + " " + std::to_string(value) + " не помещается в байт");
}

// A memory top in KB from its page number, and back.
int topKb(int pages) {
    // A page is 256 bytes: page 511 gives 512 × 256 / 1024 = 128 KB. Integer division drops
    // partial KB, so pages 4..6 all read as 1 KB and are written back as page 3.
    return (pages + 1) * 256 / 1024;
}

// 0 KB (a blank image's pages 0..2) stays page 0.
int topPages(int kb) {
    return kb == 0 ? 0 : kb * 4 - 1;
}

// A half-open byte range checked by CheckAreas; bytesText prints it inclusive.
struct Span {
    const char* what;
    int from;
    int to;  // one past the last byte
};

std::string bytesText(const Span& s) {
    return std::to_string(s.from) + ".." + std::to_string(s.to - 1);
}

}  // namespace

TDateTime TZereda44102RCEprom::ScheduleTime(int Hour, int Minute) const {
    return TimeOfDay(Hour, Minute) + ScheduleNudge;
}

TZereda44102RCEprom::TZereda44102RCEprom() {
    // Replaces the 4410.2 default of 3 with 5, the same fallback ReadHeader passes to
    // ReadDealerByte.
    DealerIndex = DefaultDealerIndex;
}

std::unique_ptr<TCustomEprom> TZereda44102RCEprom::Create() const {
    return std::make_unique<TZereda44102RCEprom>();
}

void TZereda44102RCEprom::Assign(const TCustomEprom& Source) {
    // The base copies the shared members first. The RC members are copied only from another RC
    // memory, never from itself.
    TZereda44102Eprom::Assign(Source);
    const auto* s = dynamic_cast<const TZereda44102RCEprom*>(&Source);
    if (s == nullptr || s == this) return;
    CurrentBase = s->CurrentBase;
    Bases = s->Bases;
    RamTop = s->RamTop;
    EpromTop = s->EpromTop;
    FlashTop = s->FlashTop;
    Programm = s->Programm;
    Line2Index = s->Line2Index;
    Line2Flag = s->Line2Flag;
    Line2Mode = s->Line2Mode;
    TextFlags = s->TextFlags;
    TextByte1 = s->TextByte1;
    TextByte2 = s->TextByte2;
    TextPeriod1 = s->TextPeriod1;
    TextPeriod2 = s->TextPeriod2;
    Sender = s->Sender;
    WatchDog = s->WatchDog;
    DailyRestart = s->DailyRestart;
    AuxTime = s->AuxTime;
    AuxCode = s->AuxCode;
}

int TZereda44102RCEprom::GetRecordLength() const {
    // An out-of-range CurrentBase gives 0 instead of indexing past Bases.
    return CurrentBase >= 0 && CurrentBase < TZeredaBase::Count
               ? Bases[static_cast<std::size_t>(CurrentBase)].RecordLength
               : 0;
}

int TZereda44102RCEprom::GetRecordCapacity() const {
    // Without a record length the base-class capacity is not consulted.
    return GetRecordLength() == 0 ? 0 : TZereda44102Eprom::GetRecordCapacity();
}

int TZereda44102RCEprom::GetMemorySize() const {
    // Record length times the current base's MaxRecords: 16-byte records × 1000 give 16000.
    return CurrentBase >= 0 && CurrentBase < TZeredaBase::Count
               ? GetRecordLength() * Bases[static_cast<std::size_t>(CurrentBase)].MaxRecords
               : 0;
}

// --- the poll schedule: BCD hour and minute, FF FF for an empty entry ---

void TZereda44102RCEprom::ReadSchedule(std::string_view Image) {
    // Entries are BCD pairs from byte 15: 0x23 0x59 reads as 23:59. Two zero bytes give 0, and
    // non-BCD bytes such as FF FF or an hour past 23 give -1. Only valid times move `last`, so
    // ScheduleCount ends at the last valid entry and counts any 0 or -1 entries before it.
    int last = -1;
    for (std::size_t i = 0; i < ScheduleSize; ++i) {
        const std::size_t at = ScheduleAt + 2 * i;
        const int hourByte = readByteAt(Image, at);
        const int minuteByte = readByteAt(Image, at + 1);
        const auto hour = zereda::FromBcd(static_cast<std::uint8_t>(hourByte));
        const auto minute = zereda::FromBcd(static_cast<std::uint8_t>(minuteByte));
        // This form has no mark bit.
        ScheduleMarks[i] = false;
        if (hourByte == 0 && minuteByte == 0) {
            Schedule[i] = 0;
        } else if (hour && minute && *hour <= 23 && *minute <= 59) {
            Schedule[i] = ScheduleTime(static_cast<int>(*hour), static_cast<int>(*minute));
            last = static_cast<int>(i);
        } else {
            Schedule[i] = -1;  // FF FF, or no time at all
        }
    }
    ScheduleCount = last + 1;
}

TResultCode TZereda44102RCEprom::WriteSchedule(std::string& Image) const {
    for (std::size_t i = 0; i < ScheduleSize; ++i) {
        const std::size_t at = ScheduleAt + 2 * i;
        const TDateTime time = Schedule[i];
        // A whole day or more cannot be stored as an hour byte.
        if (time >= 1)
            return RefusedValue("расписание опроса, строка " + std::to_string(i) +
                                ": время за пределами суток");
        // Zero and -1 both go out as FF FF. A positive time becomes BCD hour and minute with
        // seconds dropped, so 0.5 becomes 12:00, which is 0x12 0x00.
        int hour = EmptyScheduleByte;
        int minute = EmptyScheduleByte;
        if (time > 0) {
            const DateTimeFields f = DecodeDateTime(time);
            hour = zereda::ToBcd(static_cast<unsigned>(f.hour));
            minute = zereda::ToBcd(static_cast<unsigned>(f.minute));
        }
        writeByteAt(Image, at, hour);
        writeByteAt(Image, at + 1, minute);
    }
    return results::Ok;
}

// --- descriptor bytes 3 and 5 ---

void TZereda44102RCEprom::ReadLineBytes(std::uint8_t Line, std::uint8_t Attempts,
                                        TZereda44102SeriesAdapter& Adapter) const {
    // Line byte: bits 0–3 baud index, 4–5 code A, 6–7 code B. Attempts byte: bits 0–4 attempts,
    // 5–6 replace those bits of ChannelExtra (its other bits from the shared bytes stay), and bit
    // 7 is the line flag. 0xE3 gives 3 attempts, extra bits 0x60 and flag 1.
    Adapter.BaudIndex = Line & 0x0F;
    Adapter.LineCodeA = Line >> 4 & 0x03;
    Adapter.LineCodeB = Line >> 6 & 0x03;
    Adapter.Attempts = Attempts & 0x1F;
    Adapter.ChannelExtra = (Adapter.ChannelExtra & ~0x60) | (Attempts & 0x60);
    Adapter.LineFlag = Attempts >> 7 & 0x01;
}

TResultCode TZereda44102RCEprom::LineBytes(const TZereda44102SeriesAdapter& Adapter,
                                           std::size_t Index, std::uint8_t& Line,
                                           std::uint8_t& Attempts) const {
    // Everything is checked before either output byte is set.
    if (Adapter.BaudIndex > 15 || Adapter.LineCodeA < 0 || Adapter.LineCodeA > 3 ||
        Adapter.LineCodeB < 0 || Adapter.LineCodeB > 3)
        return RefusedValue("адаптер " + std::to_string(Index) + ": скорость " +
                            std::to_string(Adapter.BaudIndex) + ", коды линии " +
                            std::to_string(Adapter.LineCodeA) + "/" +
                            std::to_string(Adapter.LineCodeB) + " не помещаются в байт линии");
    if (Adapter.Attempts > 31 || Adapter.LineFlag > 1 || Adapter.ChannelExtra < 0 ||
        Adapter.ChannelExtra > 127)
        return RefusedValue("адаптер " + std::to_string(Index) + ": попыток " +
                            std::to_string(Adapter.Attempts) + " (до 31), флаг линии " +
                            std::to_string(Adapter.LineFlag) + ", доп. канал " +
                            std::to_string(Adapter.ChannelExtra) + " (до 127)");
    Line = static_cast<std::uint8_t>(Adapter.BaudIndex | Adapter.LineCodeA << 4 |
                                     Adapter.LineCodeB << 6);
    // Only bits 5 and 6 of ChannelExtra go here. 3 attempts, ChannelExtra 37 (0x25) and flag 1
    // give 3 | 0x20 | 0x80 = 0xA3.
    Attempts = static_cast<std::uint8_t>(Adapter.Attempts | (Adapter.ChannelExtra & 0x60) |
                                         Adapter.LineFlag << 7);
    return results::Ok;
}

// --- header ---

void TZereda44102RCEprom::ReadHeader(std::string_view Image) {
    SerialNumber = static_cast<std::uint16_t>(read(Image, rfSerialNumber));
    NetNumber = static_cast<std::uint8_t>(read(Image, rfNetNumber));
    RamTop = topKb(read(Image, rfRamTop));
    EpromTop = topKb(read(Image, rfEpromTop));
    FlashTop = topKb(read(Image, rfFlashTop));
    // High nibble times 800 is AuxTime and the low nibble is AuxCode, so 0x35 reads as 2400 and 5.
    const int aux = read(Image, rfAux);
    AuxTime = (aux >> 4) * AuxTimeUnit;
    AuxCode = aux & 0x0F;
    ReadSpeedByte(Image, field(rfSpeed).Offset);
    // Bits 0–3 index, 4–5 mode, bit 7 flag; bit 6 is ignored.
    const int line2 = readByteAt(Image, Line2At);
    Line2Index = line2 & 0x0F;
    Line2Mode = line2 >> 4 & 0x03;
    Line2Flag = line2 >> 7 & 0x01;
    ReadDealerByte(Image, DealerAt, DefaultDealerIndex);
    ReadSwitchDates(Image, SummerAt);
    WatchDog = read(Image, rfWatchDog);
    // Inverted: a stored 0 means daily restart is on.
    DailyRestart = read(Image, rfDailyRestart) == 0;
    // ReadAdapters takes its descriptor count from this, so ReadHeader must run first.
    AdapterCount = static_cast<std::uint8_t>(read(Image, rfAdapterCount));
}

TResultCode TZereda44102RCEprom::WriteHeader(std::string& Image) const {
    // These refusals come before any byte is written.
    if (Line2Index < 0 || Line2Index > 15 || Line2Mode < 0 || Line2Mode > 3 || Line2Flag < 0 ||
        Line2Flag > 1)
        return RefusedValue("вторая линия: индекс " + std::to_string(Line2Index) + ", режим " +
                            std::to_string(Line2Mode) + ", флаг " + std::to_string(Line2Flag) +
                            " не помещаются в байт");
    if (AuxTime < 0 || AuxTime % AuxTimeUnit != 0 || AuxCode < 0 || AuxCode > 15)
        return RefusedValue("AuxTime " + std::to_string(AuxTime) + " (кратное 800), AuxCode " +
                            std::to_string(AuxCode) + " (0..15) не помещаются в слово");
    // The count written is Adapters.size(), not AdapterCount. The second-line byte goes out
    // through the rfDealer entry, while the dealer byte itself goes to 703.
    return firstRefusal({
        write(Image, rfSerialNumber, SerialNumber),
        write(Image, rfNetNumber, NetNumber),
        write(Image, rfRamTop, topPages(RamTop)),
        write(Image, rfEpromTop, topPages(EpromTop)),
        write(Image, rfFlashTop, topPages(FlashTop)),
        write(Image, rfAux, (AuxTime / AuxTimeUnit) << 4 | AuxCode),
        WriteSpeedByte(Image, field(rfSpeed).Offset),
        write(Image, rfDealer, Line2Index | Line2Mode << 4 | Line2Flag << 7),
        write(Image, rfAdapterCount, static_cast<long double>(Adapters.size())),
        WriteDealerByte(Image, DealerAt),
        WriteSwitchDates(Image, SummerAt),
        WriteSchedule(Image),
        write(Image, rfWatchDog, WatchDog),
        write(Image, rfDailyRestart, DailyRestart ? 0 : 1),
    });
}

// --- bases ---

TResultCode TZereda44102RCEprom::ReadBases(std::string_view Image) {
    // Bases at or past the stored count stay empty. A base with a failing checksum also stays
    // empty and reading continues, but only the first failure is reported, with that base's
    // number.
    TResultCode result = results::Ok;
    const int used = read(Image, rfBaseCount);
    for (int b = 0; b < TZeredaBase::Count; ++b) {
        TZeredaBase& base = Bases[static_cast<std::size_t>(b)];
        base = {};
        if (b >= used) continue;
        if (ZeredaBaseChecksumHolds(Image, b)) {
            base = ReadZeredaBase(Image, b);
        } else if (result.ok()) {
            result = {1, std::string(BaseChecksumErrorText) + std::to_string(b)};
        }
    }
    return result;
}

TResultCode TZereda44102RCEprom::WriteBases(std::string& Image) const {
    // In-use bases are packed into consecutive slots: with bases 0 and 3 in use, they land in
    // slots 0 and 1 and the count is 2. b only names the base in messages.
    int written = 0;
    for (int b = 0; b < TZeredaBase::Count; ++b) {
        const TZeredaBase& base = Bases[static_cast<std::size_t>(b)];
        if (!base.InUse()) continue;
        if (TResultCode r = WriteZeredaBase(Image, written, base, b); !r.ok()) return r;
        ++written;
    }
    // Unused slots get a checksum over their blank bytes, so they read back as valid.
    for (int b = written; b < TZeredaBase::Count; ++b) WriteEmptyZeredaBase(Image, b);
    return write(Image, rfBaseCount, written);
}

// --- text ---

void TZereda44102RCEprom::ReadText(std::string_view Image) {
    // Text is present only when the flag byte's low nibble is 0x0D, and bits 6–7 give TextFlags.
    // Periods are stored in 50 ms units, so a byte of 4 reads as 200 ms. The length is clamped to
    // MaxText, or is 0 without text.
    const int flags = readByteAt(Image, TextAt);
    HasText = (flags & 0x0F) == TextPresent;
    TextFlags = flags >> 6;
    TextByte1 = readByteAt(Image, TextAt + 1);
    TextByte2 = readByteAt(Image, TextAt + 2);
    TextPeriod1 = TextPeriodUnit * readByteAt(Image, TextAt + 3);
    TextPeriod2 = TextPeriodUnit * readByteAt(Image, TextAt + 4);
    TextParam = readByteAt(Image, TextAt + 5);
    TextPeriod = TextPeriodUnit * readByteAt(Image, TextAt + 6);
    const int length = HasText ? std::min(readByteAt(Image, TextAt + 7), MaxText) : 0;
    Text =
        HexToText(Image.substr(2 * TextStartAt), static_cast<std::size_t>(length), TextPage::AsIs);
}

TResultCode TZereda44102RCEprom::WriteText(std::string& Image) const {
    if (HasText && Text.size() > MaxText)
        return RefusedValue("текст в " + std::to_string(Text.size()) +
                            " символов длиннее своего блока (помещается " +
                            std::to_string(MaxText) + ")");
    if (TextFlags < 0 || TextFlags > 3)
        return RefusedValue("флаги текста " + std::to_string(TextFlags) + ": допустимо 0..3");
    TResultCode r = firstRefusal(
        {checkByte("байт 1 текста", TextByte1), checkByte("байт 2 текста", TextByte2),
         checkByte("параметр текста", TextParam), checkPeriod("период 1 текста", TextPeriod1),
         checkPeriod("период 2 текста", TextPeriod2), checkPeriod("период текста", TextPeriod)});
    if (!r.ok()) return r;
    // TextFlags 2 with text give 0x0D | 0x80 = 0x8D. Without text the byte is 0, so the flags are
    // lost.
    writeByteAt(Image, TextAt, HasText ? TextPresent | TextFlags << 6 : 0);
    writeByteAt(Image, TextAt + 1, TextByte1);
    writeByteAt(Image, TextAt + 2, TextByte2);
    writeByteAt(Image, TextAt + 3, TextPeriod1 / TextPeriodUnit);
    writeByteAt(Image, TextAt + 4, TextPeriod2 / TextPeriodUnit);
    writeByteAt(Image, TextAt + 5, TextParam);
    writeByteAt(Image, TextAt + 6, TextPeriod / TextPeriodUnit);
    // Without text the length and text bytes keep the blank image's zeros.
    if (HasText) {
        writeByteAt(Image, TextAt + 7, static_cast<int>(Text.size()));
        BytesToHex(Text, 2 * TextStartAt, Image);
    }
    return results::Ok;
}

// --- the areas after the descriptors ---

TResultCode TZereda44102RCEprom::CheckAreas() const {
    // Each area must lie within 768..18431 and overlap no earlier one. For 3 adapters the
    // descriptors and their checksum span 768..864.
    if (HasSender()) {
        if (TResultCode r = Sender.Check(); !r.ok()) return r;
    }
    std::vector<Span> spans;
    const int count = static_cast<int>(Adapters.size());
    if (count > 0)
        spans.push_back({"описатели адаптеров", FirstDescriptorAt, Checksum2At(count) + 1});
    if (Programm.CodeInImage())
        spans.push_back({"код программы", Programm.Start, Programm.Start + Programm.Length});
    if (HasSender())
        spans.push_back(
            {"область рассылки", Sender.AreaStart, Sender.AreaStart + Sender.BuiltAreaSize()});
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        if (s.from < HeaderSize || s.to > ImageSize)
            return RefusedValue(std::string(s.what) + " (байты " + bytesText(s) +
                                ") выходят за пределы " + std::to_string(HeaderSize) + ".." +
                                std::to_string(ImageSize - 1));
        for (std::size_t j = 0; j < i; ++j) {
            const Span& t = spans[j];
            // Half-open test: a span ending where another begins does not collide.
            if (s.from < t.to && t.from < s.to)
                return RefusedValue(std::string(s.what) + " (байты " + bytesText(s) +
                                    ") пересекают " + t.what + " (байты " + bytesText(t) + ")");
        }
    }
    return results::Ok;
}

int TZereda44102RCEprom::UsedLength() const {
    // The highest end among the descriptors with their checksum, the program code and the sender
    // area; 768 when none exists.
    int used = HeaderSize;
    if (!Adapters.empty()) used = Checksum2At(static_cast<int>(Adapters.size())) + 1;
    if (Programm.CodeInImage()) used = std::max(used, Programm.Start + Programm.Length);
    if (HasSender()) used = std::max(used, Sender.AreaStart + Sender.AreaSize);
    return used;
}

// --- the image ---

TResultCode TZereda44102RCEprom::CheckedImage(std::string_view Image) const {
    // Checksum 2 is checked only for a nonzero count, and its place moves with that count.
    if (!ImageChecksumHolds(Image, 0, Checksum1Bytes, Checksum1At)) return ConfigChecksumError;
    const int count = read(Image, rfAdapterCount);
    if (count != 0 && !ImageChecksumHolds(Image, FirstDescriptorAt,
                                          DescriptorSize * static_cast<std::size_t>(count),
                                          static_cast<std::size_t>(Checksum2At(count))))
        return AdapterListChecksumError;
    if (!ImageChecksumHolds(Image, BaseBlockAt, BaseBlockBytes, Checksum3At))
        return BaseBlockChecksumError;
    return results::Ok;
}

TResultCode TZereda44102RCEprom::ParseImage(std::string_view Image) {
    const auto padded = PaddedImage(Image);
    if (!padded) return results::BadValueFormat;
    const std::string& image = *padded;
    if (TResultCode r = CheckedImage(image); !r.ok()) return r;
    // Reads start only after every checksum has passed, so a failure leaves all members unchanged.
    ReadHeader(image);
    ReadSchedule(image);
    ReadAdapters(image, FirstDescriptorAt, AdapterCount);
    // A base checksum failure does not stop the remaining reads; it is returned at the end.
    const TResultCode result = ReadBases(image);
    ReadText(image);
    Programm = ReadProgrammDesc(image, ImageSize);
    Sender.Read(image);
    PasswordHex = ReadImagePassword(image, field(rfPassword).Offset);
    const long double correction = field(rfClockCorrection).Read(image);
    ClockCorrection = correction < 0 ? 0 : static_cast<int>(correction);
    return result;
}

TResultCode TZereda44102RCEprom::BuildImage(std::string& Image) {
    // Image is filled only at the very end, so every refusal leaves it empty.
    Image.clear();
    // The count byte limits the list to 255, one below GetMaxAdapters.
    if (Adapters.size() > MaxImageAdapters)
        return RefusedValue(std::to_string(Adapters.size()) + " адаптеров, а в образе помещается " +
                            std::to_string(MaxImageAdapters));
    if (TResultCode r = CheckAreas(); !r.ok()) return r;
    std::string image = BlankImage();
    const std::size_t count = Adapters.size();
    TResultCode r = firstRefusal({WriteHeader(image), WriteAdapters(image, FirstDescriptorAt)});
    if (!r.ok()) return r;
    // With no adapters this checksum lands on byte 768, which the final cut removes when nothing
    // else follows.
    WriteImageChecksum(image, FirstDescriptorAt, DescriptorSize * count,
                       static_cast<std::size_t>(Checksum2At(static_cast<int>(count))));
    if (r = WriteBases(image); !r.ok()) return r;
    // Taken once WriteHeader and WriteBases are done, so it covers their final bytes in 0..254.
    WriteImageChecksum(image, 0, Checksum1Bytes, Checksum1At);
    r = firstRefusal({WriteText(image), WriteProgrammDesc(image, Programm), Sender.Write(image)});
    if (!r.ok()) return r;
    // Written after the text, program and sender writers, so bytes 256..686 are final when it is
    // taken.
    WriteImageChecksum(image, BaseBlockAt, BaseBlockBytes, Checksum3At);
    if (!WriteImagePassword(image, field(rfPassword).Offset, PasswordHex))
        return RefusedValue("пароль \"" + PasswordHex +
                            "\": нужно 14 шестнадцатеричных цифр его символов");
    // Stored unsigned here, so the 4410.2 range of -4999..5000 does not carry over.
    if (ClockCorrection < 0 || ClockCorrection > 9999)
        return RefusedValue("коррекция часов " + std::to_string(ClockCorrection) +
                            ": образ 4410.2RC хранит её без знака, 0..9999");
    write(image, rfClockCorrection, ClockCorrection);
    // UsedLength counts bytes, and the image holds two hex digits per byte: 768 bytes give 1536
    // digits.
    image.resize(2 * static_cast<std::size_t>(UsedLength()));
    Image = std::move(image);
    return results::Ok;
}

}  // namespace voz
