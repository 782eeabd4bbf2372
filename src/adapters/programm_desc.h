#pragma once

#include <string>
#include <string_view>

#include "devices/result_code.h"

namespace voz {

// The analysis program of the radio-channel concentrator: a descriptor at bytes 640-653 of the
// configuration image and, for kind 2, its code somewhere in the image.
struct TProgrammDesc {
    static constexpr int At = 640;
    static constexpr int LengthUnit = 5;

    int Kind = 0;    // 0 none; 1 and 2 are programs
    int Start = 0;   // image byte address of the code
    int Length = 0;  // code bytes, a multiple of 5
    int Param1 = 0;  // byte
    int Param2 = 0;  // byte
    int Param3 = 0;  // word
    int Param4 = 0;  // byte
    int Param5 = 0;  // word
    bool MainFlag = false;
    bool Flag1 = false;
    bool Flag2 = false;
    bool Flag3 = false;
    bool Flag4 = false;
    std::string Code;  // hex text, kind 2 only

    bool IsProgram() const { return Kind == 1 || Kind == 2; }
    // Whether the code lies in the configuration image.
    bool CodeInImage() const { return Kind == 2 && Length > 0; }

    friend bool operator==(const TProgrammDesc&, const TProgrammDesc&) = default;
};

// The descriptor of an image; a kind other than 1 or 2 reads as all zeros. The code of a kind 2
// program is read when the image of `imageBytes` bytes holds all of it.
TProgrammDesc ReadProgrammDesc(std::string_view image, int imageBytes);

// Writes the descriptor and, for kind 2, the code at its start; refuses what the image cannot
// hold as it is (the image then being partly written).
TResultCode WriteProgrammDesc(std::string& image, const TProgrammDesc& programm);

}  // namespace voz
