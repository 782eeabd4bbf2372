/*
 * Reads and writes the analysis-program descriptor through a fixed table of configuration fields
 * at bytes 640..653, plus, for kind 2, the program code kept as hex bytes at the descriptor's
 * start address. Reading yields an empty descriptor unless the kind is 1 or 2, and loads the code
 * only when it lies wholly within imageBytes. Writing checks the whole descriptor before touching
 * the image, then writes the fields in table order and the code last, stopping at the first
 * failure.
 */
#include "adapters/programm_desc.h"

#include "adapters/config_field.h"
#include "adapters/hex_text.h"

namespace voz {

namespace {

constexpr TConfigField KindField{"Программа: вид", 640, 1, 1};
constexpr TConfigField StartField{"Программа: адрес кода", 641, 3, 1};
constexpr TConfigField LengthField{"Программа: длина кода / 5", 644, 2, 1};
constexpr TConfigField Param1Field{"Программа: Param1", 646, 1, 1};
constexpr TConfigField Param2Field{"Программа: Param2", 647, 1, 1};
constexpr TConfigField Param3Field{"Программа: Param3", 648, 2, 1};
constexpr TConfigField Param4Field{"Программа: Param4", 650, 1, 1};
constexpr TConfigField Param5Field{"Программа: Param5", 651, 2, 1};
constexpr TConfigField FlagsField{"Программа: флаги", 653, 1, 1};

// Either bit 0x80 or 0x10 sets MainFlag, and writing sets both: flags 0x10 read and written back
// become 0x90.
constexpr int MainFlagBits = 0x90;

int read(std::string_view image, const TConfigField& field) {
    const long double v = field.Read(image);
    // Negative results of Read are taken as 0.
    return v < 0 ? 0 : static_cast<int>(v);
}

}  // namespace

TProgrammDesc ReadProgrammDesc(std::string_view image, int imageBytes) {
    TProgrammDesc p;
    p.Kind = read(image, KindField);
    if (!p.IsProgram()) return {};
    p.Start = read(image, StartField);
    // The field holds the length divided by 5: a stored 3 means 15 code bytes.
    p.Length = TProgrammDesc::LengthUnit * read(image, LengthField);
    p.Param1 = read(image, Param1Field);
    p.Param2 = read(image, Param2Field);
    p.Param3 = read(image, Param3Field);
    p.Param4 = read(image, Param4Field);
    p.Param5 = read(image, Param5Field);
    const int flags = read(image, FlagsField);
    p.MainFlag = (flags & MainFlagBits) != 0;
    p.Flag1 = (flags & 0x01) != 0;
    p.Flag2 = (flags & 0x02) != 0;
    p.Flag3 = (flags & 0x04) != 0;
    p.Flag4 = (flags & 0x08) != 0;
    // The code must fit in the image: Start 1000 and Length 30 in a 1024-byte image give 1030 >
    // 1024, so Code stays empty.
    if (p.Kind == 2 && p.Start + p.Length <= imageBytes)
        p.Code = HexBytesAt(image, static_cast<std::size_t>(p.Start),
                            static_cast<std::size_t>(p.Length));
    return p;
}

TResultCode WriteProgrammDesc(std::string& image, const TProgrammDesc& p) {
    // Kind 0 writes nothing, so any descriptor bytes already in the image stay as they were.
    if (p.Kind == 0) return results::Ok;
    if (!p.IsProgram())
        return RefusedValue("вид программы " + std::to_string(p.Kind) + ", а допустимы 0, 1, 2");
    if (p.Length < 0 || p.Length % TProgrammDesc::LengthUnit != 0)
        return RefusedValue("длина кода программы " + std::to_string(p.Length) + " не кратна 5");
    if (p.Kind == 1 && !p.Code.empty())
        return RefusedValue("код программы вида 1 хранится не в конфигурации");
    // The code must be exactly two hex digits per byte: Length 10 needs 20 digits.
    if (p.Kind == 2 &&
        (!IsHexBytes(p.Code) || p.Code.size() != 2 * static_cast<std::size_t>(p.Length)))
        return RefusedValue("код программы должен быть " + std::to_string(p.Length) +
                            " байтами в шестнадцатеричных цифрах");
    const std::pair<const TConfigField*, int> values[] = {
        {&KindField, p.Kind},
        {&StartField, p.Start},
        {&LengthField, p.Length / TProgrammDesc::LengthUnit},
        {&Param1Field, p.Param1},
        {&Param2Field, p.Param2},
        {&Param3Field, p.Param3},
        {&Param4Field, p.Param4},
        {&Param5Field, p.Param5},
        {&FlagsField, (p.MainFlag ? MainFlagBits : 0) | (p.Flag1 ? 0x01 : 0) |
                          (p.Flag2 ? 0x02 : 0) | (p.Flag3 ? 0x04 : 0) | (p.Flag4 ? 0x08 : 0)},
    };
    // Fields are written one after another; a failure leaves the earlier fields already written.
    for (const auto& [field, value] : values) {
        const TResultCode r = WriteConfigField(image, *field, value);
        if (!r.ok()) return r;
    }
    // The code goes last, at Start; the message gives the byte range Start..Start+Length-1.
    if (p.Kind == 2 && !WriteHexBytes(image, static_cast<std::size_t>(p.Start), p.Code))
        return RefusedValue("код программы (байты " + std::to_string(p.Start) + ".." +
                            std::to_string(p.Start + p.Length - 1) + ") не помещается в образ");
    return results::Ok;
}

}  // namespace voz
