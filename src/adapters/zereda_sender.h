#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "devices/date_time.h"
#include "devices/result_code.h"

namespace voz {

// One frame the radio-channel concentrator sends on its own.
struct TZeredaSenderFrame {
    int Value1 = 0;  // 16-bit
    int Value2 = 0;  // 16-bit
    int Byte4 = 0;
    int Byte6 = 0;
    int Byte5 = 0;
    std::string Data;   // hex text, at most 128 bytes are stored
    std::string Data2;  // hex text, at most 64 bytes are stored
    friend bool operator==(const TZeredaSenderFrame&, const TZeredaSenderFrame&) = default;
};

using TZeredaSenderFrames = std::vector<TZeredaSenderFrame>;

struct TZeredaSenderWindow {
    int Value1 = 0;           // 16-bit
    int Value2 = 0;           // 16-bit
    TDateTime StartTime = 0;  // time of day, whole minutes are stored
    TDateTime EndTime = 0;
    friend bool operator==(const TZeredaSenderWindow&, const TZeredaSenderWindow&) = default;
};

struct TZeredaSenderSlot {
    int SlotKind = 0;  // 0..3
    int SlotCode = 0;  // 0..63; 0 is a free slot
    friend bool operator==(const TZeredaSenderSlot&, const TZeredaSenderSlot&) = default;
};

// The concentrator's own sending plan: a header inside the checksummed block of the
// configuration image and an area elsewhere in the image with the time windows and four
// lists of frames. The image is hex text, positions are byte addresses.
struct TZeredaSender {
    // Where the header lies in the configuration image.
    static constexpr int ModeAt = 656;
    static constexpr int EnabledAt = 657;
    static constexpr int Param8At = 658;
    static constexpr int FlagsAt = 659;
    static constexpr int Param32At = 660;
    static constexpr int Code36At = 661;
    static constexpr int Code16At = 662;
    static constexpr int Code20At = 663;
    static constexpr int AreaStartAt = 664;
    static constexpr int AreaSizeAt = 666;
    static constexpr int Param48At = 668;
    static constexpr int Param52At = 670;
    static constexpr int SlotsAt = 675;

    // What the concentrator accepts; a header outside these ranges switches the sender off.
    static constexpr int MinCode = 64;
    static constexpr int MaxCode = 127;
    static constexpr int MinAreaStart = 768;
    static constexpr int MaxAreaStart = 32768;
    static constexpr int MinAreaSize = 80;
    static constexpr int MaxAreaSize = 8192;

    // Layout of the area.
    static constexpr int WindowCount = 8;
    static constexpr int WindowSize = 8;
    static constexpr int ListCount = 4;
    static constexpr int CountsOffset = 64;
    static constexpr int TablesOffset = 68;
    static constexpr int ListsOffset = 76;
    static constexpr int MaxDataBytes = 128;
    static constexpr int MaxData2Bytes = 64;

    int Mode = 0;  // one of 0, 1, 2, 6, 7
    int Enabled = 0;
    int Param8 = 0;
    int Flag0 = 0;  // 0 or 1
    int Code16 = 0;
    int Code20 = 0;
    bool Flag6 = false;
    bool Flag7 = false;
    int Param32 = 0;
    int Code36 = 0;
    int AreaStart = 0;
    int AreaSize = 0;
    int Param48 = 0;                                         // 16-bit
    int Param52 = 0;                                         // 16-bit
    std::array<TZeredaSenderWindow, WindowCount> Windows{};  // windows 1..8
    std::array<TZeredaSenderFrames, ListCount> Lists{};
    std::array<TZeredaSenderSlot, 8> Slots{};

    bool HasSender() const { return Enabled > 0; }
    static bool IsValidMode(int mode);

    // Reads the header; byte 657 = 0 reads only `Enabled` and keeps the other fields. A value
    // the concentrator would not accept switches the sender off.
    void ReadHeader(std::string_view image);
    // Reads the windows and the lists from the area at `AreaStart`.
    void ReadArea(std::string_view image);
    // The header and, when the sender is on, its area. Bytes beyond the image read as 00.
    void Read(std::string_view image);

    // Bytes the area takes when written: the windows, the lists and their frames as cut,
    // and never less than the concentrator's smallest area.
    int BuiltAreaSize() const;
    // Refusal of values that would not come back from the image as they are (or not at all).
    TResultCode Check() const;
    // Writes the header and the area into the image (hex text of imageSize bytes) and sets
    // `AreaSize`; refuses, writing nothing, what `Check` refuses or an area that does not fit.
    TResultCode Write(std::string& image);

    friend bool operator==(const TZeredaSender&, const TZeredaSender&) = default;
};

}  // namespace voz
