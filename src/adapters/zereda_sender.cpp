/*
 * Converts the concentrator's sending plan between a hex-text configuration image, two characters
 * per byte, and TZeredaSender. Read takes the header at fixed addresses, and it reads the area at
 * AreaStart only when that header is accepted. Write runs Check before touching the image. It then
 * writes the header, zeroes the area and lays out eight windows, four frame counts, four table
 * pointers, and, list after list, each table of record pointers followed by its records. Check and
 * Write both rely on BuiltAreaSize, so the size that is checked is the size that is written.
 */
#include "adapters/zereda_sender.h"

#include <algorithm>

#include "adapters/field_range.h"
#include "adapters/hex_text.h"
#include "adapters/value_codec.h"
#include "devices/zereda_requests.h"

namespace voz {

namespace {

constexpr std::string_view What = "Рассылка";

// Memory beyond the image and digits that are no hex read as 00.
int readNumber(std::string_view image, int at, int size) {
    // HexBytesAt cuts `size` bytes out as hex text, and DecodeValue turns that text into an
    // unsigned number.
    const std::string field =
        HexBytesAt(image, static_cast<std::size_t>(at), static_cast<std::size_t>(size));
    return static_cast<int>(DecodeValue(field, vcUnsigned, size));
}

void writeNumber(std::string& image, int at, int size, int value) {
    WriteHexValue(image, static_cast<std::size_t>(at), vcUnsigned, size, value);
}

// Hour and minute bytes in BCD; an impossible time of day reads as 0.
TDateTime readTimeOfDay(std::string_view image, int at) {
    const auto hour = zereda::FromBcd(static_cast<std::uint8_t>(readNumber(image, at, 1)));
    const auto minute = zereda::FromBcd(static_cast<std::uint8_t>(readNumber(image, at + 1, 1)));
    // The two bytes are judged together: a minute byte that decodes to 60 or more makes the whole
    // time 0, which is midnight, so a damaged hour or minute is never kept on its own.
    if (!hour || !minute || *hour > 23 || *minute > 59) return 0;
    return TimeOfDay(static_cast<int>(*hour), static_cast<int>(*minute));
}

// Only the hour and minute are kept, so seconds are lost on a round trip through the image.
void writeTimeOfDay(std::string& image, int at, TDateTime time) {
    const DateTimeFields fields = DecodeDateTime(time);
    writeNumber(image, at, 1, zereda::ToBcd(static_cast<unsigned>(fields.hour)));
    writeNumber(image, at + 1, 1, zereda::ToBcd(static_cast<unsigned>(fields.minute)));
}

// A trailing odd digit is not counted. For example, 300 hex characters give 150 bytes, which are
// cut to 128 for Data.
int storedBytes(const std::string& hex, int maxBytes) {
    return std::min(static_cast<int>(hex.size() / 2), maxBytes);
}

// Bytes a frame record takes: the fixed part, both length bytes and the data as cut.
int recordSize(const TZeredaSenderFrame& frame) {
    // The 9 bytes are Value1 (2), Value2 (2), Byte4 to Byte6 (3) and the two length bytes. For
    // example, 3 bytes of Data and no Data2 take 12 bytes.
    return 9 + storedBytes(frame.Data, TZeredaSender::MaxDataBytes) +
           storedBytes(frame.Data2, TZeredaSender::MaxData2Bytes);
}

std::string named(std::string_view field) {
    return std::string(What) + ", " + std::string(field);
}

std::string framed(int list, std::size_t frame, std::string_view field) {
    return named("список " + std::to_string(list) + ", кадр " + std::to_string(frame) + ", " +
                 std::string(field));
}

// Every check in the list has already been evaluated when it is built, so the order of the list
// alone decides which field is named in the refusal.
TResultCode firstRefusal(std::initializer_list<TResultCode> checks) {
    for (const TResultCode& check : checks) {
        if (!check.ok()) return check;
    }
    return results::Ok;
}

// The time is a fraction of a day, so 1.0 would already be the next midnight.
TResultCode checkTimeOfDay(std::string_view what, TDateTime time) {
    return time >= 0 && time < 1 ? results::Ok : Refused(what, "время суток вне 00:00..23:59");
}

TResultCode checkFrame(int list, std::size_t index, const TZeredaSenderFrame& frame) {
    // The hex text is checked before the numbers. Data longer than the stored maximum is not
    // refused here; Write cuts it.
    if (!IsHexBytes(frame.Data))
        return Refused(framed(list, index, "Data"), "не шестнадцатеричные байты");
    if (!IsHexBytes(frame.Data2))
        return Refused(framed(list, index, "Data2"), "не шестнадцатеричные байты");
    return firstRefusal({
        CheckRange(framed(list, index, "Value1"), frame.Value1, 0, 0xFFFF),
        CheckRange(framed(list, index, "Value2"), frame.Value2, 0, 0xFFFF),
        CheckRange(framed(list, index, "Byte4"), frame.Byte4, 0, 0xFF),
        CheckRange(framed(list, index, "Byte5"), frame.Byte5, 0, 0xFF),
        CheckRange(framed(list, index, "Byte6"), frame.Byte6, 0, 0xFF),
    });
}

}  // namespace

bool TZeredaSender::IsValidMode(int mode) {
    return mode == 0 || mode == 1 || mode == 2 || mode == 6 || mode == 7;
}

void TZeredaSender::ReadHeader(std::string_view image) {
    Enabled = readNumber(image, EnabledAt, 1);
    // The early return also skips the slots, so they keep their previous values as well.
    if (Enabled == 0) return;
    Mode = readNumber(image, ModeAt, 1);
    Param8 = readNumber(image, Param8At, 1);
    const int flags = readNumber(image, FlagsAt, 1);
    // Only bits 0, 6 and 7 of the flags byte are kept, so any other bit set in the image is
    // written back as 0.
    Flag0 = flags & 1;
    Flag6 = (flags & 0x40) != 0;
    Flag7 = (flags & 0x80) != 0;
    Param32 = readNumber(image, Param32At, 1);
    Code36 = readNumber(image, Code36At, 1);
    Code16 = readNumber(image, Code16At, 1);
    Code20 = readNumber(image, Code20At, 1);
    AreaStart = readNumber(image, AreaStartAt, 2);
    AreaSize = readNumber(image, AreaSizeAt, 2);
    Param48 = readNumber(image, Param48At, 2);
    Param52 = readNumber(image, Param52At, 2);
    const auto isCode = [](int code) { return code >= MinCode && code <= MaxCode; };
    // Switching off leaves the read values in the fields, and the slots below are still read. For
    // example, an AreaStart of 512 turns the sender off because it is below 768.
    if (!IsValidMode(Mode) || AreaStart < MinAreaStart || AreaStart > MaxAreaStart ||
        AreaSize < MinAreaSize || AreaSize > MaxAreaSize || !isCode(Code36) || !isCode(Code16) ||
        !isCode(Code20)) {
        Enabled = 0;
    }
    for (int k = 0; k < static_cast<int>(Slots.size()); ++k) {
        const int slot = readNumber(image, SlotsAt + k, 1);
        // The top two bits hold the kind and the low six bits hold the code. For example, 0xC5
        // (197) gives kind 3 and code 5.
        Slots[k] = {slot >> 6, slot & 0x3F};
    }
}

void TZeredaSender::ReadArea(std::string_view image) {
    for (int k = 0; k < WindowCount; ++k) {
        // The eight windows fill the first 64 bytes of the area. Counts follow at 64 to 67, table
        // pointers at 68 to 75, and the records from 76.
        const int at = AreaStart + WindowSize * k;
        Windows[k] = {readNumber(image, at, 2), readNumber(image, at + 2, 2),
                      readTimeOfDay(image, at + 4), readTimeOfDay(image, at + 6)};
    }
    for (int i = 0; i < ListCount; ++i) {
        // Table pointers and record pointers are absolute byte addresses in the image, not offsets
        // within the area.
        const int table = readNumber(image, AreaStart + TablesOffset + 2 * i, 2);
        TZeredaSenderFrames& list = Lists[i];
        // The count byte resizes the list, so frames left over from an earlier Read are replaced.
        // A count of 0 means the table pointer is never followed.
        list.resize(static_cast<std::size_t>(readNumber(image, AreaStart + CountsOffset + i, 1)));
        for (std::size_t j = 0; j < list.size(); ++j) {
            const int h = readNumber(image, table + 2 * static_cast<int>(j), 2);
            TZeredaSenderFrame& frame = list[j];
            frame.Value1 = readNumber(image, h, 2);
            frame.Value2 = readNumber(image, h + 2, 2);
            frame.Byte4 = readNumber(image, h + 4, 1);
            frame.Byte5 = readNumber(image, h + 5, 1);
            frame.Byte6 = readNumber(image, h + 6, 1);
            const int length = readNumber(image, h + 7, 1);
            // The length byte is taken as it stands, so a frame read from the image can hold up to
            // 255 bytes, more than Write stores.
            frame.Data = HexBytesAt(image, static_cast<std::size_t>(h + 8),
                                    static_cast<std::size_t>(length));
            // The second length byte comes straight after the first data block, so its position
            // depends on `length`.
            const int length2 = readNumber(image, h + 8 + length, 1);
            frame.Data2 = HexBytesAt(image, static_cast<std::size_t>(h + 9 + length),
                                     static_cast<std::size_t>(length2));
        }
    }
}

void TZeredaSender::Read(std::string_view image) {
    ReadHeader(image);
    // The area is read only for an accepted header, because a switched-off header may hold an
    // AreaStart outside the allowed range.
    if (Enabled >= 1) ReadArea(image);
}

int TZeredaSender::BuiltAreaSize() const {
    // The fixed part is 76 bytes, and each frame adds a 2-byte table entry plus its record. For
    // example, one frame with 3 Data bytes gives 76 + 2 + 12 = 90, and no frames at all gives 76,
    // which is raised to 80.
    int size = ListsOffset;
    for (const TZeredaSenderFrames& list : Lists) {
        for (const TZeredaSenderFrame& frame : list) size += 2 + recordSize(frame);
    }
    return std::max(size, MinAreaSize);
}

TResultCode TZeredaSender::Check() const {
    // Mode is checked first so that it gets its own message listing the allowed values.
    if (!IsValidMode(Mode)) {
        return Refused(named("Mode"), "значение " + std::to_string(Mode) + " не из 0, 1, 2, 6, 7");
    }
    // AreaSize is not checked, because Write replaces it with the built size. Flag6 and Flag7 are
    // bools and need no range check.
    TResultCode header = firstRefusal({
        CheckRange(named("Enabled"), Enabled, 0, 0xFF),
        CheckRange(named("Param8"), Param8, 0, 0xFF),
        CheckRange(named("Flag0"), Flag0, 0, 1),
        CheckRange(named("Code16"), Code16, MinCode, MaxCode),
        CheckRange(named("Code20"), Code20, MinCode, MaxCode),
        CheckRange(named("Param32"), Param32, 0, 0xFF),
        CheckRange(named("Code36"), Code36, MinCode, MaxCode),
        CheckRange(named("AreaStart"), AreaStart, MinAreaStart, MaxAreaStart),
        CheckRange(named("Param48"), Param48, 0, 0xFFFF),
        CheckRange(named("Param52"), Param52, 0, 0xFFFF),
    });
    if (!header.ok()) return header;
    for (std::size_t k = 0; k < Slots.size(); ++k) {
        const std::string slot = named("слот " + std::to_string(k));
        TResultCode r = firstRefusal({CheckRange(slot + ", SlotKind", Slots[k].SlotKind, 0, 3),
                                      CheckRange(slot + ", SlotCode", Slots[k].SlotCode, 0, 63)});
        if (!r.ok()) return r;
    }
    for (std::size_t k = 0; k < Windows.size(); ++k) {
        const std::string window = named("окно " + std::to_string(k + 1));
        const TZeredaSenderWindow& w = Windows[k];
        TResultCode r = firstRefusal({CheckRange(window + ", Value1", w.Value1, 0, 0xFFFF),
                                      CheckRange(window + ", Value2", w.Value2, 0, 0xFFFF),
                                      checkTimeOfDay(window + ", StartTime", w.StartTime),
                                      checkTimeOfDay(window + ", EndTime", w.EndTime)});
        if (!r.ok()) return r;
    }
    for (int i = 0; i < ListCount; ++i) {
        const TZeredaSenderFrames& list = Lists[i];
        TResultCode r = CheckRange(named("кадров в списке " + std::to_string(i)),
                                   static_cast<long long>(list.size()), 0, 0xFF);
        if (!r.ok()) return r;
        for (std::size_t j = 0; j < list.size(); ++j) {
            r = checkFrame(i, j, list[j]);
            if (!r.ok()) return r;
        }
    }
    // This last check catches lists that are each valid but grow the area past 8192 bytes. A
    // single frame can take up to 203 bytes.
    return CheckRange(named("размер области"), BuiltAreaSize(), MinAreaSize, MaxAreaSize);
}

TResultCode TZeredaSender::Write(std::string& image) {
    // With the sender off, the image is left untouched, and this includes its Enabled byte.
    if (!HasSender()) return results::Ok;
    if (TResultCode r = Check(); !r.ok()) return r;
    const int size = BuiltAreaSize();
    const int imageBytes = static_cast<int>(image.size() / 2);
    // Only the end of the area is compared with the image size.
    if (AreaStart + size > imageBytes) {
        return Refused(named("область"), "байты " + std::to_string(AreaStart) + ".." +
                                             std::to_string(AreaStart + size - 1) +
                                             " не помещаются в образ из " +
                                             std::to_string(imageBytes) + " байт");
    }
    writeNumber(image, ModeAt, 1, Mode);
    writeNumber(image, EnabledAt, 1, Enabled);
    writeNumber(image, Param8At, 1, Param8);
    // The flags byte is rebuilt from the three fields. For example, Flag7 true, Flag0 1 and Flag6
    // false give 0x81.
    writeNumber(image, FlagsAt, 1, (Flag7 ? 0x80 : 0) + (Flag0 & 1) + (Flag6 ? 0x40 : 0));
    writeNumber(image, Param32At, 1, Param32);
    writeNumber(image, Code36At, 1, Code36);
    writeNumber(image, Code16At, 1, Code16);
    writeNumber(image, Code20At, 1, Code20);
    writeNumber(image, AreaStartAt, 2, AreaStart);
    writeNumber(image, Param48At, 2, Param48);
    writeNumber(image, Param52At, 2, Param52);
    for (int k = 0; k < static_cast<int>(Slots.size()); ++k) {
        const TZeredaSenderSlot& slot = Slots[k];
        // A free slot (code 0) is written as 0 whatever its kind, so its kind reads back as 0.
        writeNumber(image, SlotsAt + k, 1,
                    slot.SlotCode == 0 ? 0 : slot.SlotKind * 64 + slot.SlotCode);
    }

    // Whatever lay in the area before must not show through its padding.
    image.replace(2 * static_cast<std::size_t>(AreaStart), 2 * static_cast<std::size_t>(size),
                  2 * static_cast<std::size_t>(size), '0');
    for (int k = 0; k < WindowCount; ++k) {
        const int at = AreaStart + WindowSize * k;
        writeNumber(image, at, 2, Windows[k].Value1);
        writeNumber(image, at + 2, 2, Windows[k].Value2);
        writeTimeOfDay(image, at + 4, Windows[k].StartTime);
        writeTimeOfDay(image, at + 6, Windows[k].EndTime);
    }
    // `p` is the address where the next list's pointer table starts, which places the lists back
    // to back after the fixed part.
    int p = AreaStart + ListsOffset;
    for (int i = 0; i < ListCount; ++i) {
        const TZeredaSenderFrames& list = Lists[i];
        const int n = static_cast<int>(list.size());
        writeNumber(image, AreaStart + CountsOffset + i, 1, n);
        // An empty list gets a table pointer of 0 and takes no bytes.
        writeNumber(image, AreaStart + TablesOffset + 2 * i, 2, n == 0 ? 0 : p);
        // The records follow the list's table of n pointers. For example, with AreaStart 1000 and
        // two frames in the first list, the table is at 1076 and the first record is at 1080.
        int h = p + 2 * n;
        for (int j = 0; j < n; ++j) {
            const TZeredaSenderFrame& frame = list[static_cast<std::size_t>(j)];
            writeNumber(image, p + 2 * j, 2, h);
            writeNumber(image, h, 2, frame.Value1);
            writeNumber(image, h + 2, 2, frame.Value2);
            writeNumber(image, h + 4, 1, frame.Byte4);
            writeNumber(image, h + 5, 1, frame.Byte5);
            writeNumber(image, h + 6, 1, frame.Byte6);
            const int length = storedBytes(frame.Data, MaxDataBytes);
            const int length2 = storedBytes(frame.Data2, MaxData2Bytes);
            writeNumber(image, h + 7, 1, length);
            WriteHexBytes(
                image, static_cast<std::size_t>(h + 8),
                std::string_view(frame.Data).substr(0, 2 * static_cast<std::size_t>(length)));
            writeNumber(image, h + 8 + length, 1, length2);
            WriteHexBytes(
                image, static_cast<std::size_t>(h + 9 + length),
                std::string_view(frame.Data2).substr(0, 2 * static_cast<std::size_t>(length2)));
            // The step matches the bytes written above: 9 plus the two cut lengths.
            h += recordSize(frame);
        }
        // The next list's table starts right after this list's last record.
        p = h;
    }
    // AreaSize is set only after the whole area has been laid out, so it always matches the
    // written area.
    AreaSize = size;
    writeNumber(image, AreaSizeAt, 2, AreaSize);
    return results::Ok;
}

}  // namespace voz
