/*
 * Holds the meter-adapter catalogue as compile-time data, with nothing computed at run time. Each
 * device gets a table of parameter rows giving name, code, value kind, codec, byte offset and
 * size, measure fields, type, multiplier and an ours mark. Piece lists splice those tables into
 * one parameter list, whole or as subspans, each with a shift that moves the rows' offsets. Group
 * tables give one number per row. The Classes table ties each adapter name to its parent, codes,
 * timing, address storage, mask rules and setting fields, and AdapterClasses hands that table out
 * as a span.
 */
#include "adapters/adapter_class.h"
#include "adapters/adapter_parameter.h"
#include "adapters/value_codec.h"

// The catalogue of meter adapters as data. Rows marked "ours" carry a layout chosen to fit the
// quantity (contiguous offsets in table order) where no device documentation fixed it; a
// correction from such documentation is an edit of the row. Group tables marked the same way
// are ours as well.

namespace voz {

namespace {

// Used in three places: as the last field of a row, as the third field of a piece, and as a
// class's GroupsOurs value. Rows written with false instead appear only in Multical3BParameters
// and Mercury230Parameters, and there every row has false. A piece built over one of those two
// tables with a non-zero shift or a cut-down subspan passes Ours as its third field, so the moved
// rows count as ours even though the rows they come from do not.
constexpr bool Ours = true;

using TParameterRows = std::span<const TParameterRow>;

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow CT24AdapterParameters[] = {
    {"Счетчик №1", "C1", vkAccumulating, vcUnsigned, 0, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №2", "C2", vkAccumulating, vcUnsigned, 3, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №3", "C3", vkAccumulating, vcUnsigned, 6, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №4", "C4", vkAccumulating, vcUnsigned, 9, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №5", "C5", vkAccumulating, vcUnsigned, 12, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №6", "C6", vkAccumulating, vcUnsigned, 15, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №7", "C7", vkAccumulating, vcUnsigned, 18, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №8", "C8", vkAccumulating, vcUnsigned, 21, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №9", "C9", vkAccumulating, vcUnsigned, 24, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №10", "C10", vkAccumulating, vcUnsigned, 27, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №11", "C11", vkAccumulating, vcUnsigned, 30, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №12", "C12", vkAccumulating, vcUnsigned, 33, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №13", "C13", vkAccumulating, vcUnsigned, 36, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №14", "C14", vkAccumulating, vcUnsigned, 39, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №15", "C15", vkAccumulating, vcUnsigned, 42, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №16", "C16", vkAccumulating, vcUnsigned, 45, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №17", "C17", vkAccumulating, vcUnsigned, 48, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №18", "C18", vkAccumulating, vcUnsigned, 51, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №19", "C19", vkAccumulating, vcUnsigned, 54, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №20", "C20", vkAccumulating, vcUnsigned, 57, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №21", "C21", vkAccumulating, vcUnsigned, 60, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №22", "C22", vkAccumulating, vcUnsigned, 63, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №23", "C23", vkAccumulating, vcUnsigned, 66, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №24", "C24", vkAccumulating, vcUnsigned, 69, 3, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 72, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// A piece names a run of rows, a shift for their offsets and an ours mark; one whole table with
// shift 0 gives the rows exactly as written. CT24 lays out 24 three-byte counters at 0, 3 and on
// to 69, ending at 69 + 3 = 72, where the two-byte state code begins; the record is 74 bytes. That
// makes 25 rows, the Count of TCT24Adapter and the number of entries in CT24AdapterGroups.
constexpr TParameterPiece CT24AdapterPieces[] = {{CT24AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC3_4AdapterParameters[] = {
    {"Дата", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тариф 1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 2", "", vkAccumulating, vcUnsigned, 10, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 3", "", vkAccumulating, vcUnsigned, 14, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 4", "", vkAccumulating, vcUnsigned, 18, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Сумма по тарифам", "", vkAccumulating, vcUnsigned, 22, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Seven rows ending at byte 26. Date and time are three BCD bytes each at 0 and 3, followed by
// five four-byte unsigned counts at 6, 10, 14, 18 and 22 with multiplier 0.001, so a raw 123456
// times 0.001 gives 123.456. TPSC3_4Adapter, TSEB2AAdapter and TSEB2A07Adapter all point at this
// same piece list, so editing a row here changes all three classes.
constexpr TParameterPiece PSC3_4AdapterPieces[] = {{PSC3_4AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC3_4Adapter1Rows1[] = {
    {"30-м. срез", "", vkAccumulating, vcUnsigned, 26, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Adds one row to the seven PSC3_4 rows. The 30-minute slice sits at byte 26, exactly where the
// sum row (offset 22, size 4) ends, so both pieces keep shift 0. The result is eight rows, which
// matches Count 8 on TPSC3_4Adapter1, TPSC3Adapter and TPSC4Adapter and the eight entries of
// PSC3_4Adapter1Groups. If the PSC3_4 table grows, the slice row's offset 26 has to move with it.
constexpr TParameterPiece PSC3_4Adapter1Pieces[] = {{PSC3_4AdapterParameters, 0, false},
                                                    {PSC3_4Adapter1Rows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SEB2BAdapterParameters[] = {
    {"Дата", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тариф №1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №2", "", vkAccumulating, vcUnsigned, 10, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №3", "", vkAccumulating, vcUnsigned, 14, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №4", "", vkAccumulating, vcUnsigned, 18, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Суммарный", "", vkAccumulating, vcUnsigned, 22, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Same byte layout as the PSC3_4 rows: BCD date and time at 0 and 3, then five four-byte counts
// from 6 to 25. The tariff and total names differ, so it is a table of its own rather than a piece
// over PSC3_4AdapterParameters. TSEB2BAdapter is its only user.
constexpr TParameterPiece SEB2BAdapterPieces[] = {{SEB2BAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Multical3BParameters[] = {
    {"Серийный номер", "SN", vkAccumulating, vcBcd, 0, 3, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Код программы", "Pr", vkAccumulating, vcBcd, 3, 3, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Код конфигурации FF-GG", "C ", vkAccumulating, vcBcd, 6, 2, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Дата", "Dt", vkAccumulating, vcBcd, 8, 3, 0, 0, 0, 0, vtDate, 1.0, false},
    {"Наработка", "H ", vkAccumulating, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, false},
    {"Энергия", "E ", vkAccumulating, vcFloatBcd, 14, 5, 0, 2, 0, 3, vtDouble, 1.0, false},
    {"Объем", "V ", vkAccumulating, vcFloatBcd, 19, 5, 0, 3, 0, 0, vtDouble, 1.0, false},
    {"Мощность", "P ", vkInstant, vcFloatBcd, 24, 5, 0, 8, 0, 2, vtDouble, 1.0, false},
    {"Расход", "F ", vkInstant, vcFloatBcd, 29, 5, 0, 6, 0, 1, vtDouble, 1.0, false},
    {"Эл. сч. А", "Va", vkAccumulating, vcFloatBcd, 34, 5, 0, 3, 0, 0, vtDouble, 1.0, false},
    {"Эл. сч. Б", "Vb", vkAccumulating, vcFloatBcd, 39, 5, 0, 3, 0, 0, vtDouble, 1.0, false},
    {"Температура подающей", "t1", vkInstant, vcFloatBcd, 44, 4, 0, 5, 0, 0, vtDouble, 1.0, false},
    {"Температура обратной", "t2", vkInstant, vcFloatBcd, 48, 4, 0, 5, 0, 0, vtDouble, 1.0, false},
    {"Код ошибки MC-3", "Er", vkService, vcUnsigned, 52, 2, 0, 0, 0, 0, vtInt32, 1.0, false},
};

// Fourteen rows laid out back to back over 0..53. The BCD serial, program and configuration codes
// (only these three have SettingFlag 1) and the date fill 0..10, hours sit at 11, and six
// five-byte floating BCD values fill 14..43. Four-byte temperatures take 44 and 48, and the error
// code takes 52. Multical3RPieces, Multical3CDEAdapterPieces and Multical401DAdapterPieces take
// rows of it by position, so reordering these rows changes what those lists pick up.
constexpr TParameterPiece Multical3BPieces[] = {{Multical3BParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Multical3RRows1[] = {
    {"Объем под.", "", vkAccumulating, vcFloatBcd, 19, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Объем обр.", "", vkAccumulating, vcFloatBcd, 24, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Масса под.", "", vkAccumulating, vcFloatBcd, 29, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Масса обр.", "", vkAccumulating, vcFloatBcd, 34, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Multical3RPieces[] = {
    {TParameterRows(Multical3BParameters).subspan(0, 6), 0, Ours},
    {Multical3RRows1, 0, false},
    {TParameterRows(Multical3BParameters).subspan(7, 7), 15, Ours}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ADN8AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №1", "", vkAccumulating, vcUnsigned, 4, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №2", "", vkAccumulating, vcUnsigned, 8, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №3", "", vkAccumulating, vcUnsigned, 12, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №4", "", vkAccumulating, vcUnsigned, 16, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №5", "", vkAccumulating, vcUnsigned, 20, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №6", "", vkAccumulating, vcUnsigned, 24, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №7", "", vkAccumulating, vcUnsigned, 28, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №8", "", vkAccumulating, vcUnsigned, 32, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// A four-byte BCD serial followed by eight four-byte counters, 36 bytes ending at 32 + 4.
// ADN8_2AdapterPieces and ADN15AdapterPieces both begin with this whole table and append rows
// starting at byte 36. Changing any size here therefore moves the offset those appended rows must
// start from.
constexpr TParameterPiece ADN8AdapterPieces[] = {{ADN8AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ADC35AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Канал №1", "", vkAccumulating, vcUnsigned, 4, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Канал №2", "", vkAccumulating, vcUnsigned, 8, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Канал №3", "", vkAccumulating, vcUnsigned, 12, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Канал №4", "", vkAccumulating, vcUnsigned, 16, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Канал №5", "", vkAccumulating, vcUnsigned, 20, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 24, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Serial at 0, five four-byte counters at 4..23 and a two-byte state code at 24, 26 bytes in all.
// That gives seven rows, as Count 7 on TADC35Adapter and the seven entries of ADC35AdapterGroups
// expect.
constexpr TParameterPiece ADC35AdapterPieces[] = {{ADC35AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SEOAdapterParameters[] = {
    {"Тариф №1", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №2", "", vkAccumulating, vcUnsigned, 4, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №3", "", vkAccumulating, vcUnsigned, 8, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №4", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Текущий тариф", "", vkService, vcUnsigned, 16, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 17, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Four four-byte tariff counters at 0..15 with multiplier 0.001, then a one-byte current tariff at
// 16 and a two-byte state code at 17, 19 bytes in all. TSEOAdapter declares Count 6 for these six
// rows.
constexpr TParameterPiece SEOAdapterPieces[] = {{SEOAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SETAdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 7, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"A+", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A-", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R+", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R-", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A1+", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A1-", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R1+", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R1-", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A2+", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A2-", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R2+", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R2-", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A3+", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A3-", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R3+", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R3-", "", vkAccumulating, vcUnsigned, 72, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A4+", "", vkAccumulating, vcUnsigned, 76, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A4-", "", vkAccumulating, vcUnsigned, 80, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R4+", "", vkAccumulating, vcUnsigned, 84, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R4-", "", vkAccumulating, vcUnsigned, 88, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A5+", "", vkAccumulating, vcUnsigned, 92, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A5-", "", vkAccumulating, vcUnsigned, 96, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R5+", "", vkAccumulating, vcUnsigned, 100, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R5-", "", vkAccumulating, vcUnsigned, 104, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A6+", "", vkAccumulating, vcUnsigned, 108, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A6-", "", vkAccumulating, vcUnsigned, 112, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R6+", "", vkAccumulating, vcUnsigned, 116, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R6-", "", vkAccumulating, vcUnsigned, 120, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A7+", "", vkAccumulating, vcUnsigned, 124, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A7-", "", vkAccumulating, vcUnsigned, 128, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R7+", "", vkAccumulating, vcUnsigned, 132, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R7-", "", vkAccumulating, vcUnsigned, 136, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"A8+", "", vkAccumulating, vcUnsigned, 140, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A8-", "", vkAccumulating, vcUnsigned, 144, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R8+", "", vkAccumulating, vcUnsigned, 148, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R8-", "", vkAccumulating, vcUnsigned, 152, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
};

// Forty rows. Four service fields fill 0..11, followed by nine 16-byte blocks of A+, A-, R+ and
// R-: a total block, then blocks 1 to 8. Block k therefore starts at 12 + 16k, so block 8's A8+
// sits at 12 + 128 = 140 and R8- ends the table at 156. Measure1 and Measure2 are 9 on the active
// rows and 13 on the reactive ones. SETAdapter1, Set2AdapterQ and PSC_4TM take slices of this
// table by position.
constexpr TParameterPiece SETAdapterPieces[] = {{SETAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SETAdapter1Rows1[] = {
    {"Прогр. флаги", "", vkService, vcUnsigned, 12, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Длит. среза", "", vkService, vcUnsigned, 14, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ki", "", vkService, vcUnsigned, 16, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ku", "", vkService, vcUnsigned, 18, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Pa+", "", vkInstant, vcSigned, 20, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pa-", "", vkInstant, vcSigned, 23, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pr+", "", vkInstant, vcSigned, 26, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pr-", "", vkInstant, vcSigned, 29, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"a+", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"a-", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"r+", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"r-", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Тек. тариф", "", vkService, vcUnsigned, 48, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Частота (Гц)", "", vkInstant, vcUnsigned, 49, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
    {"P", "", vkInstant, vcSigned, 52, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Q", "", vkInstant, vcSigned, 55, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
};

// Splices three runs. SET rows 0..3 fill bytes 0..11. The 16 rows of SETAdapter1Rows1 run from 12
// to 57, the last one at 55 + 3. SET rows 4..7 then move by 46, so A+ goes from 12 to 58 and R-
// from 24 to 70, ending at 74. That is 4 + 16 + 4 = 24 rows, the Count of TSETAdapter1 and
// TSET2Adapter1. If the size of Rows1 changes, 46 must change with it or the rows gap or overlap.
constexpr TParameterPiece SETAdapter1Pieces[] = {
    {TParameterRows(SETAdapterParameters).subspan(0, 4), 0, false},
    {SETAdapter1Rows1, 0, false},
    {TParameterRows(SETAdapterParameters).subspan(4, 4), 46, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow MercuryParameters[] = {
    {"Дата", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тариф №1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №2", "", vkAccumulating, vcUnsigned, 10, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №3", "", vkAccumulating, vcUnsigned, 14, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф №4", "", vkAccumulating, vcUnsigned, 18, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф суммарный", "", vkAccumulating, vcUnsigned, 22, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// The PSC3_4 byte layout again, under its own row names: BCD date and time, then five four-byte
// counts at 6..25. Mercury200MPieces takes rows 2..6 of it, the four tariffs and the sum, and
// shifts them. The offsets of TMercury200M therefore depend on the 6..25 span here.
constexpr TParameterPiece MercuryPieces[] = {{MercuryParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow AT2AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Температура", "", vkInstant, vcSigned, 4, 2, 0, 5, 0, 0, vtDouble, 0.1, Ours},
};

// A four-byte BCD serial, then a signed two-byte temperature at 4 with multiplier 0.1, so a raw
// -215 gives -21.5. Six bytes and two rows, as Count 2 and the two entries of AT2AdapterGroups
// expect.
constexpr TParameterPiece AT2AdapterPieces[] = {{AT2AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Multical3CDEAdapterRows1[] = {
    {"Время", "", vkService, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Наработка", "H ", vkAccumulating, vcBcd, 14, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Неисправности", "", vkService, vcUnsigned, 17, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия", "E ", vkAccumulating, vcFloatBcd, 19, 5, 0, 2, 0, 3, vtDouble, 1.0, Ours},
    {"Энергия охл.", "", vkAccumulating, vcFloatBcd, 24, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Multical3CDEAdapterRows2[] = {
    {"Расход под.", "", vkInstant, vcFloatBcd, 49, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Расход обр.", "", vkInstant, vcFloatBcd, 54, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Давление под.", "", vkInstant, vcFloatBcd, 59, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Давление обр.", "", vkInstant, vcFloatBcd, 63, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Эл. сч. А", "Va", vkAccumulating, vcFloatBcd, 67, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Эл. сч. Б", "Vb", vkAccumulating, vcFloatBcd, 72, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Т1", "", vkInstant, vcFloatBcd, 77, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Т3", "", vkInstant, vcFloatBcd, 81, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Т2", "", vkInstant, vcFloatBcd, 85, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Код ошибки MC-3", "Er", vkService, vcUnsigned, 89, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Multical3CDEAdapterPieces[] = {
    {TParameterRows(Multical3BParameters).subspan(0, 4), 0, Ours},
    {Multical3CDEAdapterRows1, 0, false},
    {Multical3RRows1, 10, false},
    {Multical3CDEAdapterRows2, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ADN8_2AdapterRows1[] = {
    {"Код состояния", "", vkService, vcUnsigned, 36, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// The nine ADN8 rows plus one two-byte state code at 36, where counter 8 (offset 32, size 4) ends.
// That makes ten rows for Count 10 on TADN8_2Adapter. TADN15Adapter, a child of this class, does
// not reuse this list; it appends seven counters and its own state code at 64.
constexpr TParameterPiece ADN8_2AdapterPieces[] = {{ADN8AdapterParameters, 0, false},
                                                   {ADN8_2AdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6823AdapterParameters[] = {
    {"Дата", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код сост.", "", vkService, vcUnsigned, 6, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ki", "", vkService, vcUnsigned, 8, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ku", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия суммарная", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тек. месяц", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тек. месяц 1", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тек. месяц 2", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тек. месяц 3", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тек. месяц 4", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия прошл. месяц", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия прошл. месяц 1", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия прошл. месяц 2", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия прошл. месяц 3", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия прошл. месяц 4", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
};

// Sixteen rows. BCD date and time sit at 0 and 3, the state code, Ki and Ku at 6, 8 and 10, then
// eleven four-byte energies run from 12 to 55. The first five rows (bytes 0..11) open the C6850,
// C6850Q and C6823M lists, while C6827 takes only the first three. Read as row positions, the
// numbers in C6823Rules match this table: rows 5..15 are the eleven energies and rows 3 and 4 are
// Ki and Ku.
constexpr TParameterPiece C6823AdapterPieces[] = {{C6823AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6850AdapterRows1[] = {
    {"A+", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A1+", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A2+", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A3+", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A4+", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A5+", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A-", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A1-", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A2-", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A3-", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A4-", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A5-", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R+", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R1+", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R2+", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R3+", "", vkAccumulating, vcUnsigned, 72, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R4+", "", vkAccumulating, vcUnsigned, 76, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R5+", "", vkAccumulating, vcUnsigned, 80, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R-", "", vkAccumulating, vcUnsigned, 84, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R1-", "", vkAccumulating, vcUnsigned, 88, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R2-", "", vkAccumulating, vcUnsigned, 92, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R3-", "", vkAccumulating, vcUnsigned, 96, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R4-", "", vkAccumulating, vcUnsigned, 100, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R5-", "", vkAccumulating, vcUnsigned, 104, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
};

// The five C6823 service rows in 0..11, followed by 24 four-byte energies from 12 to 107. These
// come as six-row blocks: A+ with its five tariffs, then A-, R+ and R-. That makes 5 + 24 = 29
// rows, the Count of TC6850Adapter and the number of entries in C6850AdapterGroups. The second
// rule of C6850Rules reaches row 28, the last R5- row of this list.
constexpr TParameterPiece C6850AdapterPieces[] = {
    {TParameterRows(C6823AdapterParameters).subspan(0, 5), 0, false},
    {C6850AdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6850QAdapterRows1[] = {
    {"A+", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"A-", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"R+", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"R-", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Ss", "", vkInstant, vcSigned, 28, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"Sa", "", vkInstant, vcSigned, 31, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"Sb", "", vkInstant, vcSigned, 34, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"Sc", "", vkInstant, vcSigned, 37, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"Ps", "", vkInstant, vcSigned, 40, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pa", "", vkInstant, vcSigned, 43, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pb", "", vkInstant, vcSigned, 46, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pc", "", vkInstant, vcSigned, 49, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Qs", "", vkInstant, vcSigned, 52, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Qa", "", vkInstant, vcSigned, 55, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Qb", "", vkInstant, vcSigned, 58, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Qc", "", vkInstant, vcSigned, 61, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Ia", "", vkInstant, vcUnsigned, 64, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Ib", "", vkInstant, vcUnsigned, 67, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Ic", "", vkInstant, vcUnsigned, 70, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Ua", "", vkInstant, vcUnsigned, 73, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Ub", "", vkInstant, vcUnsigned, 76, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Uc", "", vkInstant, vcUnsigned, 79, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Cos", "", vkInstant, vcSigned, 82, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Sin", "", vkInstant, vcSigned, 85, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Uab", "", vkInstant, vcUnsigned, 88, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Ubc", "", vkInstant, vcUnsigned, 91, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Uca", "", vkInstant, vcUnsigned, 94, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Iab", "", vkInstant, vcUnsigned, 97, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Ibc", "", vkInstant, vcUnsigned, 100, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Ica", "", vkInstant, vcUnsigned, 103, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"f", "", vkInstant, vcUnsigned, 106, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
    {"E+", "", vkAccumulating, vcUnsigned, 109, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E-", "", vkAccumulating, vcUnsigned, 113, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// The same five service rows, then 33 rows from 12 to 116. Four energies sit at 12..27, followed
// by three-byte apparent, active and reactive powers, phase currents and voltages, cos and sin,
// line voltages and currents, and the frequency at 106. Two more energies sit at 109 and 113. That
// gives 38 rows, the Count of TC6850QAdapter. In this list rows 5..8 are A+, A-, R+ and R-, the
// span named by the second rule of C6850QRules.
constexpr TParameterPiece C6850QAdapterPieces[] = {
    {TParameterRows(C6823AdapterParameters).subspan(0, 5), 0, false},
    {C6850QAdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow IO10DAdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №2", "", vkAccumulating, vcUnsigned, 10, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №3", "", vkAccumulating, vcUnsigned, 14, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №4", "", vkAccumulating, vcUnsigned, 18, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №5", "", vkAccumulating, vcUnsigned, 22, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №6", "", vkAccumulating, vcUnsigned, 26, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №7", "", vkAccumulating, vcUnsigned, 30, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №8", "", vkAccumulating, vcUnsigned, 34, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// Serial at 0 and a state code at 4, then eight four-byte counters at 6..37. ADN8 starts its
// counters at 4 with no state code before them, so the two tables cannot share a piece.
constexpr TParameterPiece IO10DAdapterPieces[] = {{IO10DAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Set2AdapterQRows1[] = {
    {"P", "", vkInstant, vcSigned, 12, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"P1", "", vkInstant, vcSigned, 15, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"P2", "", vkInstant, vcSigned, 18, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"P3", "", vkInstant, vcSigned, 21, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Q", "", vkInstant, vcSigned, 24, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Q1", "", vkInstant, vcSigned, 27, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Q2", "", vkInstant, vcSigned, 30, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Q3", "", vkInstant, vcSigned, 33, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"S", "", vkInstant, vcSigned, 36, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"S1", "", vkInstant, vcSigned, 39, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"S2", "", vkInstant, vcSigned, 42, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"S3", "", vkInstant, vcSigned, 45, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"U1", "", vkInstant, vcUnsigned, 48, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"U2", "", vkInstant, vcUnsigned, 51, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"U3", "", vkInstant, vcUnsigned, 54, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"I1", "", vkInstant, vcUnsigned, 57, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"I2", "", vkInstant, vcUnsigned, 60, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"I3", "", vkInstant, vcUnsigned, 63, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Cos", "", vkInstant, vcSigned, 66, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Cos1", "", vkInstant, vcSigned, 69, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Cos2", "", vkInstant, vcSigned, 72, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Cos3", "", vkInstant, vcSigned, 75, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Частота (Гц/100)", "", vkInstant, vcUnsigned, 78, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
    {"Ku1", "", vkService, vcUnsigned, 81, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ku2", "", vkService, vcUnsigned, 83, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ku3", "", vkService, vcUnsigned, 85, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время фикс.", "", vkService, vcBcd, 87, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// SET rows 0..3, then the 27 rows of Set2AdapterQRows1 over 12..89 (the fix time ends at 87 + 3 =
// 90). SET rows 4..7 are then shifted by 78, so A+ moves from 12 to 90 and R- from 24 to 102,
// ending at 106. That is 4 + 27 + 4 = 35 rows for Count 35. PSC_4TMPieces takes rows 12..18 of
// Set2AdapterQRows1 by position (U1 through Cos), so inserting rows near the top of that table
// changes what PSC_4TM receives.
constexpr TParameterPiece Set2AdapterQPieces[] = {
    {TParameterRows(SETAdapterParameters).subspan(0, 4), 0, false},
    {Set2AdapterQRows1, 0, false},
    {TParameterRows(SETAdapterParameters).subspan(4, 4), 78, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200MRows1[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Версия ПО", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 6, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 9, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День недели", "", vkService, vcBcd, 12, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200MRows2[] = {
    {"Мощность", "", vkInstant, vcSigned, 33, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Лимит энергии", "", vkService, vcUnsigned, 36, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Лимит мощности", "", vkService, vcUnsigned, 38, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаг коррекции", "", vkService, vcUnsigned, 40, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаг перехода", "", vkService, vcUnsigned, 41, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Напряжение батареи", "", vkInstant, vcUnsigned, 42, 2, 0, 11, 0, 0, vtDouble, 0.01, Ours},
};

// Rows1 fills 0..12, with the weekday byte at 12. MercuryParameters rows 2..6 follow, shifted by
// 7, so Тариф №1 moves from 6 to 13 and the sum from 22 to 29. Rows2 starts at 33, where the sum
// (29, size 4) ends, and runs to 43. That is 5 + 5 + 6 = 16 rows for Count 16 on TMercury200M and
// TMercury200M_RC. Mercury200WPieces reuses rows 2..4 of Mercury200MRows1 with a shift of -2.
constexpr TParameterPiece Mercury200MPieces[] = {
    {Mercury200MRows1, 0, false},
    {TParameterRows(MercuryParameters).subspan(2, 5), 7, false},
    {Mercury200MRows2, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow RSCParameters[] = {
    {"Объем (куб. м.)", "", vkAccumulating, vcFloatBcd, 0, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Объем (л.)", "", vkAccumulating, vcFloatBcd, 5, 5, 0, 3, 1, 0, vtDouble, 1.0, Ours},
    {"Наработка (ч.)", "", vkAccumulating, vcUnsigned, 10, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Расход (куб. м./ч.)", "", vkInstant, vcFloatBcd, 14, 5, 0, 6, 1, 0, vtDouble, 1.0, Ours},
    {"Расход (%)", "", vkInstant, vcFloatBcd, 19, 5, 0, 0, 0, 0, vtDouble, 1.0, Ours},
    {"Расход (л./мин.)", "", vkInstant, vcFloatBcd, 24, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Диаметр (мм)", "", vkService, vcUnsigned, 29, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Seven rows over 0..30. Two five-byte floating BCD volumes and three floating BCD flows surround
// a four-byte unsigned runtime at 10, and a two-byte diameter closes the record at 29. The two
// volume rows differ only in offset, name and Measure1 (0 and 1).
constexpr TParameterPiece RSCPieces[] = {{RSCParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow CT1Parameters[] = {
    {"Регистр", "", vkAccumulating, vcUnsigned, 0, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// A single four-byte register. TCT1, TIO8, TRO1, TAVR_DOAdapter, TPLCComutatorAdapter and
// TPLCTimerAdapter all point at this piece list and at CT1Groups, so editing this row or its group
// changes all six classes at once.
constexpr TParameterPiece CT1Pieces[] = {{CT1Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230Parameters[] = {
    {"Серийный номер", "SN", vkService, vcBcd, 0, 4, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Дата выпуска", "Dt", vkService, vcBcd, 4, 3, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Версия ПО", "V", vkService, vcBcd, 7, 3, 1, 0, 0, 0, vtDouble, 0.01, false},
    {"Адрес", "A", vkService, vcUnsigned, 10, 1, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Код состояния", "KC", vkService, vcUnsigned, 11, 4, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Активная энергия", "A", vkAccumulating, vcUnsigned, 15, 4, 1, 2, 9, 9, vtDouble, 0.001,
     false},
    {"Реактивная энергия", "R", vkAccumulating, vcUnsigned, 19, 4, 1, 2, 13, 13, vtDouble, 0.001,
     false},
    {"Активная энергия, тариф 1", "A1", vkAccumulating, vcUnsigned, 23, 4, 1, 2, 9, 9, vtDouble,
     0.001, false},
    {"Реактивная энергия, тариф 1", "R1", vkAccumulating, vcUnsigned, 27, 4, 1, 2, 13, 13, vtDouble,
     0.001, false},
    {"Активная энергия, тариф 2", "A2", vkAccumulating, vcUnsigned, 31, 4, 1, 2, 9, 9, vtDouble,
     0.001, false},
    {"Реактивная энергия, тариф 2", "R2", vkAccumulating, vcUnsigned, 35, 4, 1, 2, 13, 13, vtDouble,
     0.001, false},
    {"Активная энергия, тариф 3", "A3", vkAccumulating, vcUnsigned, 39, 4, 1, 2, 9, 9, vtDouble,
     0.001, false},
    {"Реактивная энергия, тариф 3", "R3", vkAccumulating, vcUnsigned, 43, 4, 1, 2, 13, 13, vtDouble,
     0.001, false},
    {"Активная энергия, тариф 4", "A4", vkAccumulating, vcUnsigned, 47, 4, 1, 2, 9, 9, vtDouble,
     0.001, false},
    {"Реактивная энергия, тариф 4", "R4", vkAccumulating, vcUnsigned, 51, 4, 1, 2, 13, 13, vtDouble,
     0.001, false},
    {"Вариант исполнения", "V", vkInstant, vcUnsigned, 55, 3, 1, 0, 0, 0, vtInt32, 1.0, false},
    {"Код состояния тарификатора", "", vkInstant, vcUnsigned, 58, 1, 1, 0, 0, 0, vtInt32, 1.0,
     false},
    {"Активная мощность", "P", vkInstant, vcSigned, 59, 3, 1, 8, 0, 0, vtDouble, 0.01, false},
    {"Активная мощность по фазе 1", "P1", vkInstant, vcSigned, 62, 3, 1, 8, 0, 0, vtDouble, 0.01,
     false},
    {"Активная мощность по фазе 2", "P2", vkInstant, vcSigned, 65, 3, 1, 8, 0, 0, vtDouble, 0.01,
     false},
    {"Активная мощность по фазе 3", "P3", vkInstant, vcSigned, 68, 3, 1, 8, 0, 0, vtDouble, 0.01,
     false},
    {"Реактивная мощность", "Q", vkInstant, vcSigned, 71, 3, 1, 8, 4, 4, vtDouble, 0.01, false},
    {"Реактивная мощность по фазе 1", "Q1", vkInstant, vcSigned, 74, 3, 1, 8, 4, 4, vtDouble, 0.01,
     false},
    {"Реактивная мощность по фазе 2", "Q2", vkInstant, vcSigned, 77, 3, 1, 8, 4, 4, vtDouble, 0.01,
     false},
    {"Реактивная мощность по фазе 3", "Q3", vkInstant, vcSigned, 80, 3, 1, 8, 4, 4, vtDouble, 0.01,
     false},
    {"Полная мощность", "S", vkInstant, vcUnsigned, 83, 3, 1, 8, 8, 0, vtDouble, 0.01, false},
    {"Полная мощность по фазе 1", "S1", vkInstant, vcUnsigned, 86, 3, 1, 8, 8, 8, vtDouble, 0.01,
     false},
    {"Полная мощность по фазе 2", "S2", vkInstant, vcUnsigned, 89, 3, 1, 8, 8, 8, vtDouble, 0.01,
     false},
    {"Полная мощность по фазе 3", "S3", vkInstant, vcUnsigned, 92, 3, 1, 8, 8, 8, vtDouble, 0.01,
     false},
    {"Напряжение фазы 1", "U1", vkInstant, vcUnsigned, 95, 3, 1, 11, 0, 0, vtDouble, 0.01, false},
    {"Напряжение фазы 2", "U2", vkInstant, vcUnsigned, 98, 3, 1, 11, 0, 0, vtDouble, 0.01, false},
    {"Напряжение фазы 3", "U3", vkInstant, vcUnsigned, 101, 3, 1, 11, 0, 0, vtDouble, 0.01, false},
    {"Ток фазы 1", "I1", vkInstant, vcUnsigned, 104, 3, 1, 10, 0, 0, vtDouble, 0.001, false},
    {"Ток фазы 2", "I2", vkInstant, vcUnsigned, 107, 3, 1, 10, 0, 0, vtDouble, 0.001, false},
    {"Ток фазы 3", "I3", vkInstant, vcUnsigned, 110, 3, 1, 10, 0, 0, vtDouble, 0.001, false},
    {"Kоэффициент мощности", "K", vkInstant, vcUnsigned, 113, 3, 1, 1, 1, 1, vtDouble, 0.001,
     false},
    {"Kоэффициент мощности 1", "K1", vkInstant, vcUnsigned, 116, 3, 1, 1, 1, 1, vtDouble, 0.001,
     false},
    {"Kоэффициент мощности 2", "K2", vkInstant, vcUnsigned, 119, 3, 1, 1, 1, 1, vtDouble, 0.001,
     false},
    {"Kоэффициент мощности 3", "K3", vkInstant, vcUnsigned, 122, 3, 1, 1, 1, 1, vtDouble, 0.001,
     false},
    {"Частота сети", "f", vkInstant, vcUnsigned, 125, 3, 1, 13, 0, 0, vtDouble, 0.01, false},
};

// Forty rows back to back over 0..127, each with SettingFlag 1. Identity and state fields fill
// 0..14, and ten four-byte energies alternate active and reactive over 15..54. The variant and
// tariff state sit at 55 and 58, followed by three-byte powers, voltages, currents and factors,
// with the frequency at 125 + 3 = 128. Four piece lists take rows 3..39 (37 rows starting at the
// address byte, offset 10), and Mercury230ART2_RCPieces takes rows 15..17 and 29..35, so the order
// of these rows is relied on by position.
constexpr TParameterPiece Mercury230Pieces[] = {{Mercury230Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ARTRows1[] = {
    {"Серийный номер", "SN", vkService, vcBcd, 0, 4, 1, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 7, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Mercury230ARTPieces[] = {
    {Mercury230ARTRows1, 0, false}, {TParameterRows(Mercury230Parameters).subspan(3, 37), 0, Ours}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow CT2Parameters[] = {
    {"Регистр 1", "", vkAccumulating, vcUnsigned, 0, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 2", "", vkAccumulating, vcUnsigned, 4, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// Two four-byte registers, eight bytes in all. The class table pairs this list with CT2Groups on
// TCT2 only.
constexpr TParameterPiece CT2Pieces[] = {{CT2Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200WRows1[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200WRows2[] = {
    {"Тариф 1", "", vkAccumulating, vcUnsigned, 11, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 2", "", vkAccumulating, vcUnsigned, 15, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 3", "", vkAccumulating, vcUnsigned, 19, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 4", "", vkAccumulating, vcUnsigned, 23, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Суммарный", "", vkAccumulating, vcUnsigned, 27, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 тек. мес.", "", vkAccumulating, vcUnsigned, 31, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 тек. мес.", "", vkAccumulating, vcUnsigned, 35, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -1 мес.", "", vkAccumulating, vcUnsigned, 39, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -1 мес.", "", vkAccumulating, vcUnsigned, 43, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -2 мес.", "", vkAccumulating, vcUnsigned, 47, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -2 мес.", "", vkAccumulating, vcUnsigned, 51, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -3 мес.", "", vkAccumulating, vcUnsigned, 55, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -3 мес.", "", vkAccumulating, vcUnsigned, 59, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -4 мес.", "", vkAccumulating, vcUnsigned, 63, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -4 мес.", "", vkAccumulating, vcUnsigned, 67, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -5 мес.", "", vkAccumulating, vcUnsigned, 71, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -5 мес.", "", vkAccumulating, vcUnsigned, 75, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -6 мес.", "", vkAccumulating, vcUnsigned, 79, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -6 мес.", "", vkAccumulating, vcUnsigned, 83, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -7 мес.", "", vkAccumulating, vcUnsigned, 87, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -7 мес.", "", vkAccumulating, vcUnsigned, 91, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -8 мес.", "", vkAccumulating, vcUnsigned, 95, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -8 мес.", "", vkAccumulating, vcUnsigned, 99, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -9 мес.", "", vkAccumulating, vcUnsigned, 103, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -9 мес.", "", vkAccumulating, vcUnsigned, 107, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -10 мес.", "", vkAccumulating, vcUnsigned, 111, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -10 мес.", "", vkAccumulating, vcUnsigned, 115, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 1 -11 мес.", "", vkAccumulating, vcUnsigned, 119, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тар. 2 -11 мес.", "", vkAccumulating, vcUnsigned, 123, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Serial at 0..3, then Mercury200MRows1 rows 2..4 (time, date and weekday at 6, 9 and 12) moved by
// -2 to 4, 7 and 10. The weekday therefore ends at 11, where Rows2 begins, and Rows2 runs to 126
// (its last row sits at 123, size 4). A negative shift moves borrowed rows toward the start. That
// is 1 + 3 + 29 = 33 rows for Count 33.
constexpr TParameterPiece Mercury200WPieces[] = {
    {Mercury200WRows1, 0, false},
    {TParameterRows(Mercury200MRows1).subspan(2, 3), -2, false},
    {Mercury200WRows2, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PC6806Parameters[] = {
    {"Модель", "", vkService, vcUnsigned, 0, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Номер модификации", "", vkService, vcUnsigned, 2, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Версия", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Серийный номер", "", vkService, vcBcd, 6, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 10, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 13, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ток фазы А", "", vkInstant, vcUnsigned, 16, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Напряжение фазы А", "", vkInstant, vcUnsigned, 19, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Активная мощность по фазе А", "", vkInstant, vcSigned, 22, 3, 0, 8, 0, 0, vtDouble, 0.01,
     Ours},
    {"Реактивная мощность по фазе А", "", vkInstant, vcSigned, 25, 3, 0, 8, 4, 4, vtDouble, 0.01,
     Ours},
    {"Ток фазы B", "", vkInstant, vcUnsigned, 28, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Напряжение фазы B", "", vkInstant, vcUnsigned, 31, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Активная мощность по фазе B", "", vkInstant, vcSigned, 34, 3, 0, 8, 0, 0, vtDouble, 0.01,
     Ours},
    {"Реактивная мощность по фазе B", "", vkInstant, vcSigned, 37, 3, 0, 8, 4, 4, vtDouble, 0.01,
     Ours},
    {"Ток фазы C", "", vkInstant, vcUnsigned, 40, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Напряжение фазы C", "", vkInstant, vcUnsigned, 43, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Активная мощность по фазе C", "", vkInstant, vcSigned, 46, 3, 0, 8, 0, 0, vtDouble, 0.01,
     Ours},
    {"Реактивная мощность по фазе C", "", vkInstant, vcSigned, 49, 3, 0, 8, 4, 4, vtDouble, 0.01,
     Ours},
    {"Активная энергия", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная энергия - ", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Реактивная энергия", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 13, 13, vtDouble, 0.001,
     Ours},
    {"Реактивная энергия-", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 13, 13, vtDouble, 0.001,
     Ours},
    {"Эл. сч. 5", "", vkAccumulating, vcUnsigned, 68, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Эл. сч. 6", "", vkAccumulating, vcUnsigned, 72, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Частота сети", "", vkInstant, vcUnsigned, 76, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
    {"Код ТУ", "", vkService, vcUnsigned, 79, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код ТC", "", vkService, vcUnsigned, 81, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Активные уставки", "", vkService, vcUnsigned, 83, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр ТУ", "", vkService, vcUnsigned, 85, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ii", "", vkService, vcUnsigned, 87, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Статус PIC", "", vkService, vcUnsigned, 89, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// 31 rows over 0..90. Model, modification and version words come first, then a BCD serial, time
// and date. Phases A, B and C each get four three-byte values (current, voltage, active power,
// reactive power) starting at 16, 28 and 40. After them come four energies at 52..67, two
// counters, a frequency at 76, and six two-byte service words ending at 89 + 2 = 91.
constexpr TParameterPiece PC6806Pieces[] = {{PC6806Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6823MAdapterRows1[] = {
    {"Энергия суммарная I", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тариф 1 I", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 2 I", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 3 I", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 4 I", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 5 I", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия суммарная E", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Энергия тариф 1 E", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 2 E", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 3 E", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 4 E", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 5 E", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Эл. сч. 1", "", vkAccumulating, vcUnsigned, 60, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Эл. сч. 2", "", vkAccumulating, vcUnsigned, 64, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Эл. сч. 3", "", vkAccumulating, vcUnsigned, 68, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Эл. сч. 4", "", vkAccumulating, vcUnsigned, 72, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// The five C6823 service rows, then twelve energies over 12..59: a total and five tariffs for I,
// then the same for E. Four pulse counters follow at 60..75. That makes 21 rows for Count 21 on
// TC6823MAdapter, whose C6823Rules span 5..15 covers only the first eleven of these energies.
constexpr TParameterPiece C6823MAdapterPieces[] = {
    {TParameterRows(C6823AdapterParameters).subspan(0, 5), 0, false},
    {C6823MAdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6827AdapterRows1[] = {
    {"Энергия суммарная", "", vkAccumulating, vcUnsigned, 8, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 1", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Энергия тариф 2", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Мощность", "", vkInstant, vcSigned, 20, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
};

// Keeps only the first three C6823 rows (date, time and state code over 0..7), then adds a total
// and two tariff energies from byte 8 and a signed three-byte power at 20. Ki and Ku are not
// taken, so the energies start at 8 here instead of 12 as in the other C6823 descendants. That is
// 3 + 4 = 7 rows for Count 7.
constexpr TParameterPiece C6827AdapterPieces[] = {
    {TParameterRows(C6823AdapterParameters).subspan(0, 3), 0, false},
    {C6827AdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow UPSCParameters[] = {
    {"Ток", "", vkInstant, vcUnsigned, 0, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Напряжение", "", vkInstant, vcUnsigned, 3, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Статус", "", vkService, vcUnsigned, 6, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ток нагр.", "", vkInstant, vcUnsigned, 8, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"Напр.нагр.", "", vkInstant, vcUnsigned, 11, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"Стат.нагр.", "", vkService, vcUnsigned, 14, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Two groups of current, voltage and status (three, three and two bytes) at 0 and 8, 16 bytes in
// all. UPSCGroups gives each of the six rows a number of its own, 0 to 5.
constexpr TParameterPiece UPSCPieces[] = {{UPSCParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ERSVParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Объем", "", vkAccumulating, vcFloatBcd, 4, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Объем прямой", "", vkAccumulating, vcFloatBcd, 9, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Объем обратный", "", vkAccumulating, vcFloatBcd, 14, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход", "", vkInstant, vcFloatBcd, 19, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Наработка", "", vkAccumulating, vcUnsigned, 24, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Статус", "", vkService, vcUnsigned, 28, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Напр.потока", "", vkService, vcUnsigned, 30, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Serial at 0, three volumes and a flow in five-byte floating BCD at 4..23, a four-byte runtime at
// 24, and two status words at 28 and 30, ending at 32.
constexpr TParameterPiece ERSVPieces[] = {{ERSVParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow C6827M1AdapterParameters[] = {
    {"Сер.номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Аб.номер", "", vkService, vcBcd, 4, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тип", "", vkService, vcUnsigned, 8, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Исполнение", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Конфигурация", "", vkService, vcUnsigned, 12, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 14, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 17, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День недели", "", vkService, vcBcd, 20, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"К деления", "", vkService, vcUnsigned, 21, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"К умножения", "", vkService, vcUnsigned, 23, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тариф 1", "", vkAccumulating, vcUnsigned, 25, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 2", "", vkAccumulating, vcUnsigned, 29, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 3", "", vkAccumulating, vcUnsigned, 33, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 4", "", vkAccumulating, vcUnsigned, 37, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Мощность", "", vkInstant, vcSigned, 41, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
};

// Fifteen rows over 0..43. Two BCD numbers and three service words come first, then time, date and
// weekday at 14..20 and the divide and multiply factors at 21 and 23. Four tariffs follow at
// 25..40 and a signed power at 41. TC6822Adapter points at this same list and its groups.
constexpr TParameterPiece C6827M1AdapterPieces[] = {{C6827M1AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ARRows1[] = {
    {"Серийный номер", "SN", vkService, vcBcd, 0, 4, 1, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Mercury230ARPieces[] = {
    {Mercury230ARRows1, 0, false}, {TParameterRows(Mercury230Parameters).subspan(3, 37), -6, Ours}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ART_RCRows1[] = {
    {"Время", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Серийный номер", "SN", vkService, vcBcd, 6, 4, 1, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Mercury230ART_RCPieces[] = {
    {Mercury230ART_RCRows1, 0, false},
    {TParameterRows(Mercury230Parameters).subspan(3, 37), 0, Ours}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow DI8Parameters[] = {
    {"Регистр", "", vkAccumulating, vcUnsigned, 0, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Триггер 1", "", vkInstant, vcUnsigned, 4, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Триггер 2", "", vkInstant, vcUnsigned, 5, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Транзакция", "", vkService, vcUnsigned, 6, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// A four-byte register, one-byte triggers at 4 and 5, and a two-byte transaction word at 6. TDI8
// and TAVR_DIAdapter both use this list with DI8Groups.
constexpr TParameterPiece DI8Pieces[] = {{DI8Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury201PLCParameters[] = {
    {"Срез", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Приращение", "", vkAccumulating, vcUnsigned, 4, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Показания", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Уровень", "", vkInstant, vcUnsigned, 10, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 14, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Slice, increment, reading and level fill 0..10, followed by BCD time and date, 17 bytes in all.
// Mercury201PLCGroupPieces repeats the first four rows four times, each followed by a single
// six-byte date/time row at 11 instead of these two three-byte rows.
constexpr TParameterPiece Mercury201PLCPieces[] = {{Mercury201PLCParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ECLComfort300Parameters[] = {
    {"Версия", "", vkService, vcUnsigned, 0, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Режим 1", "", vkService, vcUnsigned, 2, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Режим 2", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Датчик 1", "", vkInstant, vcFloatBcd, 6, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Датчик 2", "", vkInstant, vcFloatBcd, 10, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Датчик 3", "", vkInstant, vcFloatBcd, 14, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Датчик 4", "", vkInstant, vcFloatBcd, 18, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Датчик 5", "", vkInstant, vcFloatBcd, 22, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Датчик 6", "", vkInstant, vcFloatBcd, 26, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Тп1", "", vkInstant, vcFloatBcd, 30, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Тп2", "", vkInstant, vcFloatBcd, 34, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"То1", "", vkInstant, vcFloatBcd, 38, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"То2", "", vkInstant, vcFloatBcd, 42, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Тк1", "", vkInstant, vcFloatBcd, 46, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Тк2", "", vkInstant, vcFloatBcd, 50, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Тн", "", vkInstant, vcFloatBcd, 54, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
};

// Three two-byte service words, then thirteen four-byte floating BCD temperatures from 6 to 57.
constexpr TParameterPiece ECLComfort300Pieces[] = {{ECLComfort300Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200PLCParameters[] = {
    {"Срез 1", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Приращение 1", "", vkAccumulating, vcUnsigned, 4, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Показания 1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Уровень 1", "", vkInstant, vcUnsigned, 10, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"Время 1", "", vkService, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата 1", "", vkService, vcBcd, 14, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Срез 2", "", vkAccumulating, vcUnsigned, 17, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Приращение 2", "", vkAccumulating, vcUnsigned, 21, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Показания 2", "", vkAccumulating, vcUnsigned, 23, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Уровень 2", "", vkInstant, vcUnsigned, 27, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"Время 2", "", vkService, vcBcd, 28, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата 2", "", vkService, vcBcd, 31, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Срез 3", "", vkAccumulating, vcUnsigned, 34, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Приращение 3", "", vkAccumulating, vcUnsigned, 38, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Показания 3", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Уровень 3", "", vkInstant, vcUnsigned, 44, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"Время 3", "", vkService, vcBcd, 45, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата 3", "", vkService, vcBcd, 48, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Срез 4", "", vkAccumulating, vcUnsigned, 51, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Приращение 4", "", vkAccumulating, vcUnsigned, 55, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Показания 4", "", vkAccumulating, vcUnsigned, 57, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Уровень 4", "", vkInstant, vcUnsigned, 61, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"Время 4", "", vkService, vcBcd, 62, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата 4", "", vkService, vcBcd, 65, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Four 17-byte blocks, each the Mercury201PLC layout with a number suffix added to the names.
// Block n starts at 17(n-1), so block 3's slice sits at 34 and block 4's date ends at 65 + 3 = 68.
// The table is written flat rather than built from shifted pieces, and TMercury230PLC shares it.
constexpr TParameterPiece Mercury200PLCPieces[] = {{Mercury200PLCParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow VzljotTSRVParameters[] = {
    {"Дата", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Сер.номер", "", vkService, vcBcd, 6, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Режим", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"НС", "", vkService, vcUnsigned, 12, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ошибки", "", vkService, vcUnsigned, 14, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Объем 1", "", vkAccumulating, vcFloatBcd, 16, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 1", "", vkInstant, vcFloatBcd, 21, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 1", "", vkInstant, vcFloatBcd, 26, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 1", "", vkInstant, vcFloatBcd, 30, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Объем 2", "", vkAccumulating, vcFloatBcd, 34, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 2", "", vkInstant, vcFloatBcd, 39, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 2", "", vkInstant, vcFloatBcd, 44, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 2", "", vkInstant, vcFloatBcd, 48, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Объем 3", "", vkAccumulating, vcFloatBcd, 52, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 3", "", vkInstant, vcFloatBcd, 57, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 3", "", vkInstant, vcFloatBcd, 62, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 3", "", vkInstant, vcFloatBcd, 66, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Объем 4", "", vkAccumulating, vcFloatBcd, 70, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 4", "", vkInstant, vcFloatBcd, 75, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 4", "", vkInstant, vcFloatBcd, 80, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 4", "", vkInstant, vcFloatBcd, 84, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Объем 5", "", vkAccumulating, vcFloatBcd, 88, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 5", "", vkInstant, vcFloatBcd, 93, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 5", "", vkInstant, vcFloatBcd, 98, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 5", "", vkInstant, vcFloatBcd, 102, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Энергия 1", "", vkAccumulating, vcFloatBcd, 106, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Энергия 2", "", vkAccumulating, vcFloatBcd, 111, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Энергия 3", "", vkAccumulating, vcFloatBcd, 116, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Энергия 4", "", vkAccumulating, vcFloatBcd, 121, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Мощность 1", "", vkInstant, vcFloatBcd, 126, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"Мощность 2", "", vkInstant, vcFloatBcd, 131, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"Мощность 3", "", vkInstant, vcFloatBcd, 136, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"Мощность 4", "", vkInstant, vcFloatBcd, 141, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"Работа 1", "", vkAccumulating, vcUnsigned, 146, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Работа 2", "", vkAccumulating, vcUnsigned, 150, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Простой 1", "", vkAccumulating, vcUnsigned, 154, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Простой 2", "", vkAccumulating, vcUnsigned, 158, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
};

// 38 rows over 0..161. Six service fields fill 0..15. Five channels follow, each a volume, flow,
// temperature and pressure taking 5 + 5 + 4 + 4 = 18 bytes, so channel n starts at 16 + 18(n-1)
// and channel 5 sits at 88. After them come four energies and four powers in five-byte floating
// BCD, then four runtime counters ending at 158 + 4 = 162.
constexpr TParameterPiece VzljotTSRVPieces[] = {{VzljotTSRVParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Multical401DAdapterRows1[] = {
    {"Температура под.", "", vkInstant, vcFloatBcd, 44, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Температура обр.", "", vkInstant, vcFloatBcd, 48, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Код ошибки", "", vkService, vcUnsigned, 52, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Multical401DAdapterPieces[] = {
    {TParameterRows(Multical3BParameters).subspan(0, 11), 0, Ours},
    {Multical401DAdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Dymetic4412DAdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 7, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия", "", vkAccumulating, vcFloatBcd, 10, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Объем по подающей", "", vkAccumulating, vcFloatBcd, 15, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Объем по обратной", "", vkAccumulating, vcFloatBcd, 20, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Температура под.", "", vkInstant, vcFloatBcd, 25, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Температура обр.", "", vkInstant, vcFloatBcd, 29, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление под.", "", vkInstant, vcFloatBcd, 33, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Давление обр.", "", vkInstant, vcFloatBcd, 37, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Масса под.", "", vkAccumulating, vcFloatBcd, 41, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Масса обр.", "", vkAccumulating, vcFloatBcd, 46, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Время наработки", "", vkAccumulating, vcUnsigned, 51, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Время наработки в норм. режиме", "", vkAccumulating, vcUnsigned, 55, 4, 0, 14, 2, 2, vtInt32,
     1.0, Ours},
    {"Расход под.", "", vkInstant, vcFloatBcd, 59, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Расход обр.", "", vkInstant, vcFloatBcd, 64, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Статус", "", vkService, vcUnsigned, 69, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// 17 rows over 0..70. Serial, time and date come first, then an energy, two volumes, two
// temperatures, two pressures, two masses, two runtimes and two flows. A status word at 69 closes
// the record.
constexpr TParameterPiece Dymetic4412DAdapterPieces[] = {{Dymetic4412DAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow AVR_TAdapterParameters[] = {
    {"Температура", "", vkInstant, vcSigned, 0, 2, 0, 5, 0, 0, vtDouble, 0.1, Ours},
    {"Вых.регистр", "", vkInstant, vcUnsigned, 2, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// A signed two-byte temperature at 0 with multiplier 0.1 and a one-byte output register at 2. The
// temperature row matches the AT2 one, but without the serial number in front, so it sits at 0
// instead of 4.
constexpr TParameterPiece AVR_TAdapterPieces[] = {{AVR_TAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SOET_MAdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День недели", "", vkService, vcBcd, 7, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 8, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Текущий тариф", "", vkService, vcUnsigned, 11, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тариф 1", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 2", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 3", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Тариф 4", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Serial, time, weekday, date and the current tariff fill 0..11; here the weekday comes before the
// date. Four tariff energies follow at 12..27. TSETAM_MAdapter uses this same list.
constexpr TParameterPiece SOET_MAdapterPieces[] = {{SOET_MAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ART2_RCRows1[] = {
    {"Адрес", "A", vkService, vcUnsigned, 10, 1, 1, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "KC", vkService, vcUnsigned, 11, 4, 1, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Активная энергия +", "", vkAccumulating, vcUnsigned, 15, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Активная энергия -", "", vkAccumulating, vcUnsigned, 19, 4, 0, 2, 9, 9, vtDouble, 0.001,
     Ours},
    {"Реактивная энергия +", "", vkAccumulating, vcUnsigned, 23, 4, 0, 2, 13, 13, vtDouble, 0.001,
     Ours},
    {"Реактивная энергия -", "", vkAccumulating, vcUnsigned, 27, 4, 0, 2, 13, 13, vtDouble, 0.001,
     Ours},
    {"Активная энергия +, тариф 1", "", vkAccumulating, vcUnsigned, 31, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Активная энергия -, тариф 1", "", vkAccumulating, vcUnsigned, 35, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Реактивная энергия +, тариф 1", "", vkAccumulating, vcUnsigned, 39, 4, 0, 2, 13, 13, vtDouble,
     0.001, Ours},
    {"Реактивная энергия - , тариф 1", "", vkAccumulating, vcUnsigned, 43, 4, 0, 2, 13, 13,
     vtDouble, 0.001, Ours},
    {"Активная энергия +, тариф 2", "", vkAccumulating, vcUnsigned, 47, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Активная энергия -, тариф 2", "", vkAccumulating, vcUnsigned, 51, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Реактивная энергия +, тариф 2", "", vkAccumulating, vcUnsigned, 55, 4, 0, 2, 13, 13, vtDouble,
     0.001, Ours},
    {"Реактивная энергия - , тариф 2", "", vkAccumulating, vcUnsigned, 59, 4, 0, 2, 13, 13,
     vtDouble, 0.001, Ours},
    {"Активная энергия +, тариф 3", "", vkAccumulating, vcUnsigned, 63, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Активная энергия -, тариф 3", "", vkAccumulating, vcUnsigned, 67, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Реактивная энергия +, тариф 3", "", vkAccumulating, vcUnsigned, 71, 4, 0, 2, 13, 13, vtDouble,
     0.001, Ours},
    {"Реактивная энергия - , тариф 3", "", vkAccumulating, vcUnsigned, 75, 4, 0, 2, 13, 13,
     vtDouble, 0.001, Ours},
    {"Активная энергия +, тариф 4", "", vkAccumulating, vcUnsigned, 79, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Активная энергия -, тариф 4", "", vkAccumulating, vcUnsigned, 83, 4, 0, 2, 9, 9, vtDouble,
     0.001, Ours},
    {"Реактивная энергия +, тариф 4", "", vkAccumulating, vcUnsigned, 87, 4, 0, 2, 13, 13, vtDouble,
     0.001, Ours},
    {"Реактивная энергия - , тариф 4", "", vkAccumulating, vcUnsigned, 91, 4, 0, 2, 13, 13,
     vtDouble, 0.001, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ART2_RCRows3[] = {
    {"Реактивная мощность", "Q", vkInstant, vcSigned, 102, 3, 1, 8, 4, 4, vtDouble, 0.01, Ours},
    {"Полная мощность", "S", vkInstant, vcUnsigned, 105, 3, 1, 8, 8, 0, vtDouble, 0.01, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ART2_RCRows2[] = {
    {"Частота сети", "f", vkInstant, vcUnsigned, 129, 3, 1, 13, 0, 0, vtDouble, 0.01, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Mercury230ART2_RCPieces[] = {
    {Mercury230ART_RCRows1, 0, false},
    {Mercury230ART2_RCRows1, 0, false},
    {TParameterRows(Mercury230Parameters).subspan(15, 3), 40, Ours},
    {Mercury230ART2_RCRows3, 0, false},
    {TParameterRows(Mercury230Parameters).subspan(29, 7), 13, Ours},
    {Mercury230ART2_RCRows2, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC_4TMRows1[] = {
    {"Ki", "", vkService, vcUnsigned, 92, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Ku", "", vkService, vcUnsigned, 94, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тек. тариф", "", vkService, vcUnsigned, 96, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"P", "", vkInstant, vcSigned, 97, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Q", "", vkInstant, vcSigned, 100, 3, 0, 8, 4, 4, vtDouble, 0.01, Ours},
    {"S", "", vkInstant, vcSigned, 103, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"Квадрант полной энергии", "", vkService, vcUnsigned, 106, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC_4TMRows2[] = {
    {"Частота (Гц)", "", vkInstant, vcUnsigned, 129, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
};

// SET rows 0..23 end with block 4 (A4+ through R4-) over 76..91. PSC_4TMRows1 fills 92..108.
// Set2AdapterQRows1 rows 12..18 (U1 at 48 through Cos at 66) then move by 60 to 108..128, and the
// frequency row sits at 129, where Cos (126, size 3) ends. That is 24 + 7 + 7 + 1 = 39 rows for
// Count 39.
constexpr TParameterPiece PSC_4TMPieces[] = {
    {TParameterRows(SETAdapterParameters).subspan(0, 24), 0, false},
    {PSC_4TMRows1, 0, false},
    {TParameterRows(Set2AdapterQRows1).subspan(12, 7), 60, false},
    {PSC_4TMRows2, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury201PLCGroupRows1[] = {
    {"Дата/время", "", vkService, vcBcd, 11, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
};

// One block of 17 bytes for each of the four meters of the group.
constexpr TParameterPiece Mercury201PLCGroupPieces[] = {
    {TParameterRows(Mercury201PLCParameters).subspan(0, 4), 0, false},
    {Mercury201PLCGroupRows1, 0, false},
    {TParameterRows(Mercury201PLCParameters).subspan(0, 4), 17, false},
    {Mercury201PLCGroupRows1, 17, false},
    {TParameterRows(Mercury201PLCParameters).subspan(0, 4), 34, false},
    {Mercury201PLCGroupRows1, 34, false},
    {TParameterRows(Mercury201PLCParameters).subspan(0, 4), 51, false},
    {Mercury201PLCGroupRows1, 51, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury200PLCGroupParameters[] = {
    {"1 Срез 1", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Приращение 1", "", vkAccumulating, vcUnsigned, 4, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Показания 1", "", vkAccumulating, vcUnsigned, 6, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Уровень 1", "", vkInstant, vcUnsigned, 10, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"1 Дата/время 1", "", vkService, vcBcd, 11, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"1 Срез 2", "", vkAccumulating, vcUnsigned, 17, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Приращение 2", "", vkAccumulating, vcUnsigned, 21, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Показания 2", "", vkAccumulating, vcUnsigned, 23, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"1 Уровень 2", "", vkInstant, vcUnsigned, 27, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"1 Дата/время 2", "", vkService, vcBcd, 28, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"2 Срез 3", "", vkAccumulating, vcUnsigned, 34, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Приращение 3", "", vkAccumulating, vcUnsigned, 38, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Показания 3", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Уровень 3", "", vkInstant, vcUnsigned, 44, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"2 Дата/время 3", "", vkService, vcBcd, 45, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"2 Срез 4", "", vkAccumulating, vcUnsigned, 51, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Приращение 4", "", vkAccumulating, vcUnsigned, 55, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Показания 4", "", vkAccumulating, vcUnsigned, 57, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"2 Уровень 4", "", vkInstant, vcUnsigned, 61, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"2 Дата/время 4", "", vkService, vcBcd, 62, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"3 Срез 1", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Приращение 1", "", vkAccumulating, vcUnsigned, 72, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Показания 1", "", vkAccumulating, vcUnsigned, 74, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Уровень 1", "", vkInstant, vcUnsigned, 78, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"3 Дата/время 1", "", vkService, vcBcd, 79, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"3 Срез 2", "", vkAccumulating, vcUnsigned, 85, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Приращение 2", "", vkAccumulating, vcUnsigned, 89, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Показания 2", "", vkAccumulating, vcUnsigned, 91, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"3 Уровень 2", "", vkInstant, vcUnsigned, 95, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"3 Дата/время 2", "", vkService, vcBcd, 96, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"4 Срез 3", "", vkAccumulating, vcUnsigned, 102, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Приращение 3", "", vkAccumulating, vcUnsigned, 106, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Показания 3", "", vkAccumulating, vcUnsigned, 108, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Уровень 3", "", vkInstant, vcUnsigned, 112, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"4 Дата/время 3", "", vkService, vcBcd, 113, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"4 Срез 4", "", vkAccumulating, vcUnsigned, 119, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Приращение 4", "", vkAccumulating, vcUnsigned, 123, 2, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Показания 4", "", vkAccumulating, vcUnsigned, 125, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"4 Уровень 4", "", vkInstant, vcUnsigned, 129, 1, 0, 16, 0, 0, vtInt32, 1.0, Ours},
    {"4 Дата/время 4", "", vkService, vcBcd, 130, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
};

// Eight 17-byte blocks written flat, two for each name prefix 1 to 4. Each block is a slice,
// increment, reading, level and six-byte date/time. Block k starts at 17k, so the last date/time
// begins at 17 × 7 + 11 = 130 and ends at 136. TMercury230PLCGroup shares this list.
constexpr TParameterPiece Mercury200PLCGroupPieces[] = {{Mercury200PLCGroupParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow EuroAlphaAdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги PCODE", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги XUOM", "", vkService, vcUnsigned, 6, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Положение дес. точки (DPLOCE)", "", vkService, vcUnsigned, 8, 2, 0, 0, 0, 0, vtInt32, 1.0,
     Ours},
    {"Флаги EBLKCF", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги EMETFLG", "", vkService, vcUnsigned, 12, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги SYSERR", "", vkService, vcUnsigned, 14, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги SYSWARN", "", vkService, vcUnsigned, 16, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги SYSSTAT", "", vkService, vcUnsigned, 18, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги SEARAT", "", vkService, vcUnsigned, 20, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаги DOY", "", vkService, vcUnsigned, 22, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата/Время", "", vkService, vcBcd, 24, 6, 0, 0, 0, 0, vtInt64, 1.0, Ours},
    {"AKWH1", "", vkAccumulating, vcUnsigned, 30, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"BKWH1", "", vkAccumulating, vcUnsigned, 34, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"CKWH1", "", vkAccumulating, vcUnsigned, 38, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"DKWH1", "", vkAccumulating, vcUnsigned, 42, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"AKWH2", "", vkAccumulating, vcUnsigned, 46, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"BKWH2", "", vkAccumulating, vcUnsigned, 50, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"CKWH2", "", vkAccumulating, vcUnsigned, 54, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"DKWH2", "", vkAccumulating, vcUnsigned, 58, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"AKWH3", "", vkAccumulating, vcUnsigned, 62, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"BKWH3", "", vkAccumulating, vcUnsigned, 66, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"CKWH3", "", vkAccumulating, vcUnsigned, 70, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"DKWH3", "", vkAccumulating, vcUnsigned, 74, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"AKWH4", "", vkAccumulating, vcUnsigned, 78, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"BKWH4", "", vkAccumulating, vcUnsigned, 82, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"CKWH4", "", vkAccumulating, vcUnsigned, 86, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"DKWH4", "", vkAccumulating, vcUnsigned, 90, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"EKVARH1", "", vkAccumulating, vcUnsigned, 94, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"EKVARH2", "", vkAccumulating, vcUnsigned, 98, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"EKVARH3", "", vkAccumulating, vcUnsigned, 102, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"EKVARH4", "", vkAccumulating, vcUnsigned, 106, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
};

// 32 rows. A serial and ten two-byte flag words fill 0..23, a six-byte BCD date/time sits at 24,
// then sixteen active energies AKWH1..DKWH4 run over 30..93 and four reactive ones over 94..109.
constexpr TParameterPiece EuroAlphaAdapterPieces[] = {{EuroAlphaAdapterParameters, 0, false}};

// The time stamp the concentrator adds to every archive and journal record.
// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ArchiveTimeParameters[] = {
    {"Год", "", vkService, vcBcd, 0, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Месяц", "", vkService, vcBcd, 1, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День", "", vkService, vcBcd, 2, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Час", "", vkService, vcBcd, 3, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Минута", "", vkService, vcBcd, 4, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Секунда", "", vkService, vcBcd, 5, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// The energies of an archive record.
// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ArchiveEnergyParameters[] = {
    {"Активная +", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная -", "", vkAccumulating, vcUnsigned, 4, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Реактивная +", "", vkAccumulating, vcUnsigned, 8, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Реактивная -", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
};

// The raw bytes of a journal record.
// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow JournalByteParameters[] = {
    {"Байт 1", "", vkService, vcUnsigned, 0, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 2", "", vkService, vcUnsigned, 1, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 3", "", vkService, vcUnsigned, 2, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 4", "", vkService, vcUnsigned, 3, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 5", "", vkService, vcUnsigned, 4, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 6", "", vkService, vcUnsigned, 5, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Байт 7", "", vkService, vcUnsigned, 6, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC3_4Arch30mAdapterRows1[] = {
    {"30мин срез", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// A one-row slice at 0..3, followed by the shared ArchiveTimeParameters moved by 4, so the year
// sits at 4 and the second at 9. That gives seven rows and ten bytes per record.
constexpr TParameterPiece PSC3_4Arch30mAdapterPieces[] = {{PSC3_4Arch30mAdapterRows1, 0, false},
                                                          {ArchiveTimeParameters, 4, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow MalahitTC8AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 7, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тип 1", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия 1", "", vkAccumulating, vcFloatBcd, 12, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Масса 11", "", vkAccumulating, vcFloatBcd, 17, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Масса 12", "", vkAccumulating, vcFloatBcd, 22, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 11", "", vkInstant, vcFloatBcd, 27, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 12", "", vkInstant, vcFloatBcd, 31, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 11", "", vkInstant, vcFloatBcd, 35, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Давление 12", "", vkInstant, vcFloatBcd, 39, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Расход 11", "", vkInstant, vcFloatBcd, 43, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 12", "", vkInstant, vcFloatBcd, 48, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Время наработки 1", "", vkAccumulating, vcUnsigned, 53, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Статус 1", "", vkService, vcUnsigned, 57, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тип 2", "", vkService, vcUnsigned, 59, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия 2", "", vkAccumulating, vcFloatBcd, 61, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Масса 21", "", vkAccumulating, vcFloatBcd, 66, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Масса 22", "", vkAccumulating, vcFloatBcd, 71, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 21", "", vkInstant, vcFloatBcd, 76, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 22", "", vkInstant, vcFloatBcd, 80, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 21", "", vkInstant, vcFloatBcd, 84, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Давление 22", "", vkInstant, vcFloatBcd, 88, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Расход 21", "", vkInstant, vcFloatBcd, 92, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 22", "", vkInstant, vcFloatBcd, 97, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Время наработки 2", "", vkAccumulating, vcUnsigned, 102, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Статус 2", "", vkService, vcUnsigned, 106, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Тип 3", "", vkService, vcUnsigned, 108, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Энергия 3", "", vkAccumulating, vcFloatBcd, 110, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Масса 31", "", vkAccumulating, vcFloatBcd, 115, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Масса 32", "", vkAccumulating, vcFloatBcd, 120, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 31", "", vkInstant, vcFloatBcd, 125, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Температура 32", "", vkInstant, vcFloatBcd, 129, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"Давление 31", "", vkInstant, vcFloatBcd, 133, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Давление 32", "", vkInstant, vcFloatBcd, 137, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"Расход 31", "", vkInstant, vcFloatBcd, 141, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Расход 32", "", vkInstant, vcFloatBcd, 146, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"Время наработки 3", "", vkAccumulating, vcUnsigned, 151, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Статус 3", "", vkService, vcUnsigned, 155, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Serial, date and time fill 0..9, then three channels of 49 bytes each: type, energy, two masses,
// two temperatures, two pressures, two flows, runtime and status. Channel n starts at 10 +
// 49(n-1), so channel 3's type sits at 108 and its status ends at 157. That makes 3 + 3 × 12 = 39
// rows for Count 39.
constexpr TParameterPiece MalahitTC8AdapterPieces[] = {{MalahitTC8AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC3_4ArchMonthAdapterRows1[] = {
    {"Тариф 1", "", vkAccumulating, vcFloatBcd, 0, 6, 0, 2, 9, 9, vtDouble, 1.0, Ours},
    {"Тариф 2", "", vkAccumulating, vcFloatBcd, 6, 6, 0, 2, 9, 9, vtDouble, 1.0, Ours},
    {"Тариф 3", "", vkAccumulating, vcFloatBcd, 12, 6, 0, 2, 9, 9, vtDouble, 1.0, Ours},
    {"Тариф 4", "", vkAccumulating, vcFloatBcd, 18, 6, 0, 2, 9, 9, vtDouble, 1.0, Ours},
};

// Four six-byte floating BCD tariffs at 0..23, then the time stamp shifted by 24, giving ten rows
// and 30 bytes per record. PSC3_4ArchMonthPAdapterPieces puts its sum row at 24 and so moves the
// stamp on to 30.
constexpr TParameterPiece PSC3_4ArchMonthAdapterPieces[] = {{PSC3_4ArchMonthAdapterRows1, 0, false},
                                                            {ArchiveTimeParameters, 24, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SET4TMArch30mAdapterRows1[] = {
    {"Адрес памяти", "", vkService, vcUnsigned, 22, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Four energies at 0..15, the time stamp shifted by 16 (year at 16, second at 21), and a two-byte
// memory address at 22, where the stamp ends. Eleven rows in all.
constexpr TParameterPiece SET4TMArch30mAdapterPieces[] = {{ArchiveEnergyParameters, 0, false},
                                                          {ArchiveTimeParameters, 16, false},
                                                          {SET4TMArch30mAdapterRows1, 0, false}};

// Seven raw journal bytes at 0..6, then the stamp shifted by 7, giving thirteen rows and 13 bytes.
constexpr TParameterPiece SET4TMJournalArchAdapterPieces[] = {{JournalByteParameters, 0, false},
                                                              {ArchiveTimeParameters, 7, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ARTArch30mRows1[] = {
    {"Статус", "", vkService, vcUnsigned, 16, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ARTArch30mRows2[] = {
    {"Адрес памяти", "", vkService, vcUnsigned, 24, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Energies at 0..15 and a status word at 16, then the stamp moved by 18 to 18..23 and the memory
// address at 24. That is 4 + 1 + 6 + 1 = 12 rows, matching TMercury230ARTArch30m's Count 12.
constexpr TParameterPiece Mercury230ARTArch30mPieces[] = {{ArchiveEnergyParameters, 0, false},
                                                          {Mercury230ARTArch30mRows1, 0, false},
                                                          {ArchiveTimeParameters, 18, false},
                                                          {Mercury230ARTArch30mRows2, 0, false}};

// Takes only the first six journal bytes, so the stamp shift here is 6 instead of the 7 used by
// SET4TMJournalArchAdapterPieces. That makes twelve rows and 12 bytes.
constexpr TParameterPiece Mercury230ARTJournalArchPieces[] = {
    {TParameterRows(JournalByteParameters).subspan(0, 6), 0, false},
    {ArchiveTimeParameters, 6, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230ARTDayArchRows1[] = {
    {"Активная 1 +", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 1 -", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Реактивная 1 +", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Реактивная 1 -", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Активная 2 +", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 2 -", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Реактивная 2 +", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Реактивная 2 -", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Активная 3 +", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 3 -", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Реактивная 3 +", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Реактивная 3 -", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Активная 4 +", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 4 -", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Реактивная 4 +", "", vkAccumulating, vcUnsigned, 72, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
    {"Реактивная 4 -", "", vkAccumulating, vcUnsigned, 76, 4, 0, 2, 13, 13, vtDouble, 0.001, Ours},
};

// ArchiveEnergyParameters over 0..15, sixteen per-tariff energies over 16..79, then the stamp
// shifted by 80, for 26 rows. TSET4TMArchDayAdapter and TSET4TMArchMonthAdapter reuse this list
// and its groups unchanged.
constexpr TParameterPiece Mercury230ARTDayArchPieces[] = {{ArchiveEnergyParameters, 0, false},
                                                          {Mercury230ARTDayArchRows1, 0, false},
                                                          {ArchiveTimeParameters, 80, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230M220Rows1[] = {
    {"Флаги приема", "", vkService, vcUnsigned, 122, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// Rows taken from another table with their offsets moved; such rows are ours.
constexpr TParameterPiece Mercury230M220Pieces[] = {
    {Mercury230ARRows1, 0, false},
    {TParameterRows(Mercury230Parameters).subspan(3, 37), -6, Ours},
    {Mercury230M220Rows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow AVR_GDAdapterParameters[] = {
    {"Регистр", "", vkAccumulating, vcUnsigned, 0, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Код ID", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// A four-byte register and a two-byte ID code, six bytes in all.
constexpr TParameterPiece AVR_GDAdapterPieces[] = {{AVR_GDAdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow PSC3_4ArchMonthPAdapterRows1[] = {
    {"Сумма по тарифам", "", vkAccumulating, vcFloatBcd, 24, 6, 0, 2, 9, 9, vtDouble, 1.0, Ours},
};

// The four monthly tariffs at 0..23, the sum row at 24..29, then the stamp shifted by 30, for
// eleven rows. TPSC3_4ArchMonthPAdapter and TSEB2A100AMonthAdapter both use it with MonthSumRules.
// Read as row positions, that rule's 4 is this list's sum row and its entries 0..3 are the
// tariffs.
constexpr TParameterPiece PSC3_4ArchMonthPAdapterPieces[] = {
    {PSC3_4ArchMonthAdapterRows1, 0, false},
    {PSC3_4ArchMonthPAdapterRows1, 0, false},
    {ArchiveTimeParameters, 30, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow Mercury230M220DayArchRows1[] = {
    {"Активная +", "", vkAccumulating, vcUnsigned, 0, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"День считывания", "", vkService, vcBcd, 4, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Флаг приёма", "", vkService, vcUnsigned, 5, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// A four-byte active energy, a BCD reading day and a reception flag fill 0..5, then the stamp
// shifted by 6, for nine rows.
constexpr TParameterPiece Mercury230M220DayArchPieces[] = {{Mercury230M220DayArchRows1, 0, false},
                                                           {ArchiveTimeParameters, 6, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow EMPS_D210S4AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Сетевой номер", "", vkService, vcBcd, 4, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 8, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 14, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Активная 1 +", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 2 +", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 3 +", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная 4 +", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная +", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"Активная -", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Serial, network number, time, date and state code fill 0..15. Four tariff energies follow at
// 16..31, then the total import and export at 32 and 36, ending at 40.
constexpr TParameterPiece EMPS_D210S4AdapterPieces[] = {{EMPS_D210S4AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow ADN15AdapterRows1[] = {
    {"Счетчик №9", "", vkAccumulating, vcUnsigned, 36, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №10", "", vkAccumulating, vcUnsigned, 40, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №11", "", vkAccumulating, vcUnsigned, 44, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №12", "", vkAccumulating, vcUnsigned, 48, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №13", "", vkAccumulating, vcUnsigned, 52, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №14", "", vkAccumulating, vcUnsigned, 56, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Счетчик №15", "", vkAccumulating, vcUnsigned, 60, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 64, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// The ADN8 serial and eight counters (0..35), then counters 9 to 15 at 36..63 and a state code at
// 64. That is 17 rows for Count 17. Counter 9 at 36 relies on the last ADN8 counter ending there.
constexpr TParameterPiece ADN15AdapterPieces[] = {{ADN8AdapterParameters, 0, false},
                                                  {ADN15AdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow EMPS_X_4XXX1AdapterParameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 4, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 7, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Код состояния", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"T1", "", vkAccumulating, vcUnsigned, 12, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2", "", vkAccumulating, vcUnsigned, 16, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3", "", vkAccumulating, vcUnsigned, 20, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T5", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T6", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T7", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T8", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E1", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E2", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E3", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E4", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E5", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E6", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E7", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E8", "", vkAccumulating, vcUnsigned, 72, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E9", "", vkAccumulating, vcUnsigned, 76, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E10", "", vkAccumulating, vcUnsigned, 80, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E11", "", vkAccumulating, vcUnsigned, 84, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E12", "", vkAccumulating, vcUnsigned, 88, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E13", "", vkAccumulating, vcUnsigned, 92, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E14", "", vkAccumulating, vcUnsigned, 96, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E15", "", vkAccumulating, vcUnsigned, 100, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E16", "", vkAccumulating, vcUnsigned, 104, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E17", "", vkAccumulating, vcUnsigned, 108, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E18", "", vkAccumulating, vcUnsigned, 112, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E19", "", vkAccumulating, vcUnsigned, 116, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E20", "", vkAccumulating, vcUnsigned, 120, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E21", "", vkAccumulating, vcUnsigned, 124, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E22", "", vkAccumulating, vcUnsigned, 128, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E23", "", vkAccumulating, vcUnsigned, 132, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"E24", "", vkAccumulating, vcUnsigned, 136, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Four service rows in 0..11, eight T energies at 12..43 and 24 E energies at 44..139, for 36
// rows. EMPS_X_4XXX2AdapterPieces takes rows 0..7 and 12..23 of this table by position.
constexpr TParameterPiece EMPS_X_4XXX1AdapterPieces[] = {{EMPS_X_4XXX1AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow EMPS_X_4XXX2AdapterRows1[] = {
    {"I1", "", vkInstant, vcUnsigned, 76, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"I2", "", vkInstant, vcUnsigned, 79, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"I3", "", vkInstant, vcUnsigned, 82, 3, 0, 10, 0, 0, vtDouble, 0.001, Ours},
    {"U1", "", vkInstant, vcUnsigned, 85, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"U2", "", vkInstant, vcUnsigned, 88, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"U3", "", vkInstant, vcUnsigned, 91, 3, 0, 11, 0, 0, vtDouble, 0.01, Ours},
    {"P1", "", vkInstant, vcSigned, 94, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"P2", "", vkInstant, vcSigned, 97, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"P3", "", vkInstant, vcSigned, 100, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"S1", "", vkInstant, vcSigned, 103, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"S2", "", vkInstant, vcSigned, 106, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"S3", "", vkInstant, vcSigned, 109, 3, 0, 8, 8, 8, vtDouble, 0.01, Ours},
    {"PF1", "", vkInstant, vcSigned, 112, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"PF2", "", vkInstant, vcSigned, 115, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"PF3", "", vkInstant, vcSigned, 118, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"PF", "", vkInstant, vcSigned, 121, 3, 0, 1, 0, 0, vtDouble, 0.001, Ours},
    {"Частота", "", vkInstant, vcUnsigned, 124, 3, 0, 13, 0, 0, vtDouble, 0.01, Ours},
};

// Keeps rows 0..7 (bytes 0..27) and drops T5 to T8. E1 to E12 are shifted by -16, which equals the
// 4 × 4 bytes of the dropped rows: E1 moves from 44 to 28 and E12 from 88 to 72, ending at 76,
// where the instantaneous rows begin and run to 126. That is 8 + 12 + 17 = 37 rows for Count 37.
constexpr TParameterPiece EMPS_X_4XXX2AdapterPieces[] = {
    {TParameterRows(EMPS_X_4XXX1AdapterParameters).subspan(0, 8), 0, false},
    {TParameterRows(EMPS_X_4XXX1AdapterParameters).subspan(12, 12), -16, false},
    {EMPS_X_4XXX2AdapterRows1, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow TERM02AdapterParameters[] = {
    {"Код ошибки", "", vkService, vcUnsigned, 0, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"FM1", "", vkInstant, vcFloatBcd, 2, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"FM2", "", vkInstant, vcFloatBcd, 7, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"FV1", "", vkInstant, vcFloatBcd, 12, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"FV2", "", vkInstant, vcFloatBcd, 17, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"P1", "", vkInstant, vcFloatBcd, 22, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"P2", "", vkInstant, vcFloatBcd, 27, 5, 0, 8, 1, 1, vtDouble, 1.0, Ours},
    {"t1", "", vkInstant, vcFloatBcd, 32, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"t2", "", vkInstant, vcFloatBcd, 36, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"tхв", "", vkInstant, vcFloatBcd, 40, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"tд", "", vkInstant, vcFloatBcd, 44, 4, 0, 5, 0, 0, vtDouble, 1.0, Ours},
    {"p1", "", vkInstant, vcFloatBcd, 48, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"p2", "", vkInstant, vcFloatBcd, 52, 4, 0, 7, 2, 2, vtDouble, 1.0, Ours},
    {"FVд", "", vkInstant, vcFloatBcd, 56, 5, 0, 6, 0, 0, vtDouble, 1.0, Ours},
    {"V1", "", vkAccumulating, vcFloatBcd, 61, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"V2", "", vkAccumulating, vcFloatBcd, 66, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"М1", "", vkAccumulating, vcFloatBcd, 71, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"М2", "", vkAccumulating, vcFloatBcd, 76, 5, 0, 4, 0, 0, vtDouble, 1.0, Ours},
    {"E1", "", vkAccumulating, vcFloatBcd, 81, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"E2", "", vkAccumulating, vcFloatBcd, 86, 5, 0, 2, 7, 7, vtDouble, 1.0, Ours},
    {"Vд", "", vkAccumulating, vcFloatBcd, 91, 5, 0, 3, 0, 0, vtDouble, 1.0, Ours},
    {"Tобщ", "", vkAccumulating, vcUnsigned, 96, 4, 0, 14, 2, 2, vtInt32, 1.0, Ours},
    {"Тош", "", vkService, vcUnsigned, 100, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
};

// 23 rows over 0..101. An error code sits at 0, then six five-byte floating BCD flows and powers
// at 2..31 and six four-byte temperatures and pressures at 32..55. Another flow follows at 56,
// seven accumulated values at 61..95, a runtime at 96 and a status word at 100.
constexpr TParameterPiece TERM02AdapterPieces[] = {{TERM02AdapterParameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow DI256Parameters[] = {
    {"Транзакция", "", vkService, vcUnsigned, 0, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 1", "", vkAccumulating, vcUnsigned, 2, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 2", "", vkAccumulating, vcUnsigned, 6, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 3", "", vkAccumulating, vcUnsigned, 10, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 4", "", vkAccumulating, vcUnsigned, 14, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 5", "", vkAccumulating, vcUnsigned, 18, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 6", "", vkAccumulating, vcUnsigned, 22, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 7", "", vkAccumulating, vcUnsigned, 26, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 8", "", vkAccumulating, vcUnsigned, 30, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 9", "", vkAccumulating, vcUnsigned, 34, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 10", "", vkAccumulating, vcUnsigned, 38, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 11", "", vkAccumulating, vcUnsigned, 42, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 12", "", vkAccumulating, vcUnsigned, 46, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 13", "", vkAccumulating, vcUnsigned, 50, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 14", "", vkAccumulating, vcUnsigned, 54, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 15", "", vkAccumulating, vcUnsigned, 58, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 16", "", vkAccumulating, vcUnsigned, 62, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 17", "", vkAccumulating, vcUnsigned, 66, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 18", "", vkAccumulating, vcUnsigned, 70, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 19", "", vkAccumulating, vcUnsigned, 74, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 20", "", vkAccumulating, vcUnsigned, 78, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 21", "", vkAccumulating, vcUnsigned, 82, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 22", "", vkAccumulating, vcUnsigned, 86, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 23", "", vkAccumulating, vcUnsigned, 90, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 24", "", vkAccumulating, vcUnsigned, 94, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 25", "", vkAccumulating, vcUnsigned, 98, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 26", "", vkAccumulating, vcUnsigned, 102, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 27", "", vkAccumulating, vcUnsigned, 106, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 28", "", vkAccumulating, vcUnsigned, 110, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 29", "", vkAccumulating, vcUnsigned, 114, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 30", "", vkAccumulating, vcUnsigned, 118, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 31", "", vkAccumulating, vcUnsigned, 122, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
    {"Регистр 32", "", vkAccumulating, vcUnsigned, 126, 4, 0, 1, 0, 0, vtInt32, 1.0, Ours},
};

// A two-byte transaction word at 0, then 32 four-byte registers at 2..129, where register n sits
// at 2 + 4(n-1).
constexpr TParameterPiece DI256Pieces[] = {{DI256Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow EE8005Parameters[] = {
    {"Время", "", vkService, vcBcd, 0, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 3, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День недели", "", vkService, vcBcd, 6, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Кол-во тарифов", "", vkService, vcUnsigned, 7, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Лимит", "", vkService, vcUnsigned, 8, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Коэффициент трансформации", "", vkService, vcUnsigned, 10, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"P", "", vkInstant, vcSigned, 12, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pmax сут", "", vkInstant, vcSigned, 15, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pmax мес", "", vkInstant, vcSigned, 18, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"Pmax пр.м", "", vkInstant, vcSigned, 21, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"T1 мес", "", vkAccumulating, vcUnsigned, 24, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2 мес", "", vkAccumulating, vcUnsigned, 28, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3 мес", "", vkAccumulating, vcUnsigned, 32, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4 мес", "", vkAccumulating, vcUnsigned, 36, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T1 год", "", vkAccumulating, vcUnsigned, 40, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2 год", "", vkAccumulating, vcUnsigned, 44, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3 год", "", vkAccumulating, vcUnsigned, 48, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4 год", "", vkAccumulating, vcUnsigned, 52, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T1", "", vkAccumulating, vcUnsigned, 56, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2", "", vkAccumulating, vcUnsigned, 60, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3", "", vkAccumulating, vcUnsigned, 64, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4", "", vkAccumulating, vcUnsigned, 68, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T1 отп", "", vkAccumulating, vcUnsigned, 72, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2 отп", "", vkAccumulating, vcUnsigned, 76, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3 отп", "", vkAccumulating, vcUnsigned, 80, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4 отп", "", vkAccumulating, vcUnsigned, 84, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// 26 rows. Time, date, weekday, tariff count, limit and ratio fill 0..11. Four signed three-byte
// powers take 12..23, then four sets of four tariff energies (month, year, total and отп) cover
// 24..87.
constexpr TParameterPiece EE8005Pieces[] = {{EE8005Parameters, 0, false}};

// Name, Code, ValueKind, Codec, Offset, Size, SettingFlag, MeasureGroup, Measure1, Measure2,
// VarType, Multiplier, ours
constexpr TParameterRow SAE1Parameters[] = {
    {"Серийный номер", "", vkService, vcBcd, 0, 4, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Конфигурация", "", vkService, vcUnsigned, 4, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Версия", "", vkService, vcUnsigned, 6, 2, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Время", "", vkService, vcBcd, 8, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Дата", "", vkService, vcBcd, 11, 3, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"День недели", "", vkService, vcBcd, 14, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Сезон", "", vkService, vcUnsigned, 15, 1, 0, 0, 0, 0, vtInt32, 1.0, Ours},
    {"Мощность", "", vkInstant, vcSigned, 16, 3, 0, 8, 0, 0, vtDouble, 0.01, Ours},
    {"T", "", vkAccumulating, vcUnsigned, 19, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T1", "", vkAccumulating, vcUnsigned, 23, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T2", "", vkAccumulating, vcUnsigned, 27, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T3", "", vkAccumulating, vcUnsigned, 31, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
    {"T4", "", vkAccumulating, vcUnsigned, 35, 4, 0, 2, 9, 9, vtDouble, 0.001, Ours},
};

// Identity, configuration, version, time, date, weekday and season fill 0..15. A signed three-byte
// power sits at 16 and five four-byte energies at 19..38.
constexpr TParameterPiece SAE1Pieces[] = {{SAE1Parameters, 0, false}};

// Gives one group number per parameter row, in row order; CT24 puts all 25 rows into group 0. A
// class whose table is marked ours has GroupsOurs set on the first row that uses the table, while
// later classes that share it, such as TPSC3Adapter with PSC3_4Adapter1Groups, set false.
constexpr std::uint8_t CT24AdapterGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Seven entries for the seven PSC3_4 rows. Both date rows get 4, the four tariffs get 0 to 3, and
// the sum gets 0, the same number as the first tariff. TSEB2AAdapter and TSEB2A07Adapter share
// this table.
constexpr std::uint8_t PSC3_4AdapterGroups[] = {4, 4, 0, 1, 2, 3, 0};
// ours
constexpr std::uint8_t PSC3_4Adapter1Groups[] = {0, 0, 1, 1, 1, 1, 2, 2};
// ours
constexpr std::uint8_t SEB2BAdapterGroups[] = {0, 0, 1, 1, 1, 1, 2};
// One entry per Multical3B row. The three codes and the date take 0, hours through flow take 1,
// the two pulse counters Va and Vb go back to 0, and the two temperatures and the error code take
// 1.
constexpr std::uint8_t Multical3BGroups[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1};
// ours
constexpr std::uint8_t Multical3RGroups[] = {0, 1, 2, 3,  4,  5,  6,  6, 7,
                                             7, 8, 9, 10, 10, 11, 11, 12};
// ours
constexpr std::uint8_t ADN8AdapterGroups[] = {0, 1, 1, 1, 1, 2, 2, 2, 2};
// ours
constexpr std::uint8_t ADC35AdapterGroups[] = {0, 1, 1, 1, 1, 2, 3};
// ours
constexpr std::uint8_t SEOAdapterGroups[] = {0, 0, 0, 0, 1, 2, 3, 4};
// Numbering starts at 1 here, not 0. The serial takes 1, time and date 2, and the state code 3;
// then each four-row energy block shares one number, from 4 for the totals up to 12 for block 8.
// TSET2Adapter uses the same table.
constexpr std::uint8_t SETAdapterGroups[] = {1,  2,  2,  3,  4,  4,  4,  4,  5,  5,  5,  5, 6, 6,
                                             6,  6,  7,  7,  7,  7,  8,  8,  8,  8,  9,  9, 9, 9,
                                             10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12};
// The serial takes 1, time and date 2, state 3, the programme flags 4 and the slice length 5. Ki
// and Ku share 6, the four signed powers 7, and the lower-case energies 8. The current tariff
// takes 9, frequency 10, P and Q 11, and the four energies moved to 58..73 share 12.
constexpr std::uint8_t SETAdapter1Groups[] = {1, 2, 2, 3, 4, 5,  6,  6,  7,  7,  7,  7,
                                              8, 8, 8, 8, 9, 10, 11, 11, 12, 12, 12, 12};
// ours
constexpr std::uint8_t MercuryGroups[] = {0, 0, 1, 1, 1, 1, 2};
// ours
constexpr std::uint8_t AT2AdapterGroups[] = {0, 1};
// ours
constexpr std::uint8_t Multical3CDEAdapterGroups[] = {0, 1, 2, 3,  3,  4,  5,  6,  6,  7,  7, 8,
                                                      8, 9, 9, 10, 10, 11, 11, 12, 12, 12, 13};
// ours
constexpr std::uint8_t ADN8_2AdapterGroups[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
// ours
constexpr std::uint8_t C6823AdapterGroups[] = {0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
// ours
constexpr std::uint8_t C6850AdapterGroups[] = {0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6,
                                               6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9};
// ours
constexpr std::uint8_t C6850QAdapterGroups[] = {0, 0,  1,  2,  3,  4,  4,  4,  4,  5,  5,  5, 5,
                                                6, 6,  6,  6,  7,  7,  7,  7,  8,  8,  8,  9, 9,
                                                9, 10, 10, 11, 11, 11, 12, 12, 12, 13, 14, 14};
// ours
constexpr std::uint8_t IO10DAdapterGroups[] = {0, 1, 2, 2, 2, 2, 3, 3, 3, 3};
// ours
constexpr std::uint8_t Set2AdapterQGroups[] = {0, 1, 1, 2,  3,  3,  3,  3,  4,  4,  4, 4,
                                               5, 5, 5, 5,  6,  6,  6,  7,  7,  7,  8, 8,
                                               8, 8, 9, 10, 11, 12, 13, 14, 14, 14, 14};
// ours
constexpr std::uint8_t Mercury200MGroups[] = {0, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10};
// ours
constexpr std::uint8_t RSCGroups[] = {0, 0, 1, 2, 2, 2, 3};
// ours
constexpr std::uint8_t CT1Groups[] = {0};
// Starts at 1, as the SET tables do. Serial and release date share 1, and the ten energies pair up
// as 5 to 9, one active and one reactive row per number. The four P rows share 12, Q 13 and S 14,
// then voltages take 15, currents 16, factors 17 and frequency 18.
constexpr std::uint8_t Mercury230Groups[] = {1,  1,  2,  3,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,
                                             9,  10, 11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14,
                                             14, 15, 15, 15, 16, 16, 16, 17, 17, 17, 17, 18};
// ours
constexpr std::uint8_t Mercury230ARTGroups[] = {
    0, 1,  1,  2,  3,  4,  4,  4,  4,  5,  5,  5,  5,  6,  6,  7,  8,  9,  9,  9,
    9, 10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 14, 15};
// ours
constexpr std::uint8_t CT2Groups[] = {0};
// ours
constexpr std::uint8_t Mercury200WGroups[] = {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5,
                                              5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 9};
// ours
constexpr std::uint8_t PC6806Groups[] = {0,  1,  2,  3,  4,  4,  5,  6,  7,  7,  8,
                                         9,  10, 10, 11, 12, 13, 13, 14, 14, 14, 14,
                                         15, 15, 16, 17, 18, 19, 20, 21, 22};
// ours
constexpr std::uint8_t C6823MAdapterGroups[] = {0, 0, 1, 2, 3, 4, 4, 4, 4, 5, 5,
                                                5, 5, 6, 6, 6, 6, 7, 7, 7, 7};
// ours
constexpr std::uint8_t C6827AdapterGroups[] = {0};
// ours
constexpr std::uint8_t UPSCGroups[] = {0, 1, 2, 3, 4, 5};
// ours
constexpr std::uint8_t ERSVGroups[] = {0, 1, 1, 1, 2, 3, 4, 5};
// ours
constexpr std::uint8_t C6827M1AdapterGroups[] = {0, 1, 2, 3, 4, 5, 5, 5, 6, 7, 8, 8, 8, 8, 9};
// ours
constexpr std::uint8_t Mercury230ARGroups[] = {0,  1,  2,  3,  3,  3,  3,  4,  4,  4,  4,  5,  5,
                                               6,  7,  8,  8,  8,  8,  9,  9,  9,  9,  10, 10, 10,
                                               10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 13, 14};
// ours
constexpr std::uint8_t Mercury230ART_RCGroups[] = {
    0, 0,  1,  2,  3,  4,  4,  4,  4,  5,  5,  5,  5,  6,  6,  7,  8,  9,  9,  9,
    9, 10, 10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 14, 15};
// ours
constexpr std::uint8_t DI8Groups[] = {0, 1, 1, 1};
// ours
constexpr std::uint8_t Mercury201PLCGroups[] = {0, 0, 0, 1, 2, 2};
// ours
constexpr std::uint8_t ECLComfort300Groups[] = {0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6};
// ours
constexpr std::uint8_t Mercury200PLCGroups[] = {0, 0, 0, 1, 2, 2, 3, 3, 3, 4,  5,  5,
                                                6, 6, 6, 7, 8, 8, 9, 9, 9, 10, 11, 11};
// ours
constexpr std::uint8_t VzljotTSRVGroups[] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                             25, 25, 25, 25, 26, 26, 26, 26, 27, 27, 27, 27};
// ours
constexpr std::uint8_t Multical401DAdapterGroups[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 11};
// ours
constexpr std::uint8_t Dymetic4412DAdapterGroups[] = {0, 1, 1, 2, 3, 3, 4, 4, 5,
                                                      5, 6, 6, 7, 7, 8, 8, 9};
// ours
constexpr std::uint8_t AVR_TAdapterGroups[] = {0, 1};
// ours
constexpr std::uint8_t SOET_MAdapterGroups[] = {0, 1, 1, 1, 2, 3, 3, 3, 3};
// ours
constexpr std::uint8_t Mercury230ART2_RCGroups[] = {
    0, 0, 1, 2, 3, 4, 4, 4,  4,  5,  5,  5,  5,  6,  6,  6,  6,  7,  7,
    7, 7, 8, 8, 8, 8, 9, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 15};
// ours
constexpr std::uint8_t PSC_4TMGroups[] = {0,  1,  1,  2,  3,  3,  3,  3,  4,  4,  4,  4,  5,
                                          5,  5,  5,  6,  6,  6,  6,  7,  7,  7,  7,  8,  9,
                                          10, 11, 11, 11, 12, 13, 13, 13, 14, 14, 14, 15, 16};
// ours
constexpr std::uint8_t Mercury201PLCGroupGroups[] = {0, 0, 0, 1, 2, 3, 3, 3, 4,  5,
                                                     6, 6, 6, 7, 8, 9, 9, 9, 10, 11};
// ours
constexpr std::uint8_t Mercury200PLCGroupGroups[] = {
    0,  0,  0,  1,  2,  3,  3,  3,  4,  5,  6,  6,  6,  7,  8,  9,  9,  9,  10, 11,
    12, 12, 12, 13, 14, 15, 15, 15, 16, 17, 18, 18, 18, 19, 20, 21, 21, 21, 22, 23};
// ours
constexpr std::uint8_t EuroAlphaAdapterGroups[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                   11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14,
                                                   14, 14, 15, 15, 15, 15, 16, 16, 16, 16};
// ours
constexpr std::uint8_t PSC3_4Arch30mAdapterGroups[] = {0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t MalahitTC8AdapterGroups[] = {
    0,  1,  1,  2,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  9,  10, 11, 12, 12, 13,
    13, 14, 14, 15, 15, 16, 17, 18, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 25};
// ours
constexpr std::uint8_t PSC3_4ArchMonthAdapterGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t SET4TMArch30mAdapterGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t SET4TMJournalArchAdapterGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t Mercury230ARTArch30mGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t Mercury230ARTJournalArchGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t Mercury230ARTDayArchGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t Mercury230M220Groups[] = {
    0, 1, 2, 3,  3,  3,  3,  4,  4,  4,  4,  5,  5,  6,  7,  8,  8,  8,  8, 9,
    9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 13, 14, 15};
// ours
constexpr std::uint8_t AVR_GDAdapterGroups[] = {0, 1};
// Eleven entries for the eleven rows of PSC3_4ArchMonthPAdapterPieces. The four tariffs take 0 to
// 3, the sum row takes 0, and the six ArchiveTimeParameters rows all take 37. The table carries no
// ours mark, and both classes that use it set GroupsOurs false.
constexpr std::uint8_t PSC3_4ArchMonthPAdapterGroups[] = {0, 1, 2, 3, 0, 37, 37, 37, 37, 37, 37};
// ours
constexpr std::uint8_t Mercury230M220DayArchGroups[] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
// ours
constexpr std::uint8_t EMPS_D210S4AdapterGroups[] = {0, 1, 2, 2, 3, 4, 4, 4, 4};
// ours
constexpr std::uint8_t ADN15AdapterGroups[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5};
// ours
constexpr std::uint8_t EMPS_X_4XXX1AdapterGroups[] = {0, 1, 1, 2, 3, 3, 3, 3, 4,  4,  4,  4,
                                                      5, 5, 5, 5, 6, 6, 6, 6, 7,  7,  7,  7,
                                                      8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10};
// ours
constexpr std::uint8_t EMPS_X_4XXX2AdapterGroups[] = {0, 1, 1, 2, 3,  3,  3,  3,  4,  4,  4, 4, 5,
                                                      5, 5, 5, 6, 6,  6,  6,  7,  7,  7,  8, 8, 8,
                                                      9, 9, 9, 9, 10, 10, 11, 11, 11, 11, 12};
// ours
constexpr std::uint8_t TERM02AdapterGroups[] = {0, 1, 1, 1, 1, 2, 2, 3, 3, 3,  3, 4,
                                                4, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11};
// ours
constexpr std::uint8_t DI256Groups[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
                                        5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8};
// Time, date and weekday share 0; tariff count, limit and ratio share 1; and the four powers share
// 2. Each later pair of rows then shares one number, from 3 up to 10, as with the 24 energies at
// 24..87 taken two at a time.
constexpr std::uint8_t EE8005Groups[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3,  4,
                                         4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
// ours
constexpr std::uint8_t SAE1Groups[] = {0, 1, 2, 3, 3, 3, 4, 5, 6, 6, 6, 6, 7};

// Row positions 2 to 5, which are the four tariff rows in both PSC3_4AdapterParameters and
// MercuryParameters.
constexpr std::uint8_t TariffEntries[] = {2, 3, 4, 5};
// Row positions 0 to 3, the four monthly tariff rows at the head of PSC3_4ArchMonthPAdapterPieces.
constexpr std::uint8_t MonthTariffEntries[] = {0, 1, 2, 3};
// Row positions 3 and 4, which are Ki and Ku in the C6823 table and in the lists that start with
// its first five rows.
constexpr std::uint8_t ClockEntries[] = {3, 4};
// Pairs 6 and 6 with the four tariff positions above. In PSC3_4AdapterParameters and
// MercuryParameters, row 6 is the tariff sum.
constexpr TRequestMaskRule TariffSumRules[] = {{6, 6, TariffEntries}};
// Pairs 4 and 4 with the four monthly tariff positions; row 4 of PSC3_4ArchMonthPAdapterPieces is
// the sum row at byte 24.
constexpr TRequestMaskRule MonthSumRules[] = {{4, 4, MonthTariffEntries}};
// Pairs 5 and 15 with positions 3 and 4; in the C6823 table rows 5..15 are the eleven energies.
constexpr TRequestMaskRule C6823Rules[] = {{5, 15, ClockEntries}};
// The first rule is the C6823 one. The second widens the span to 5..28, the last of the 24
// energies in C6850AdapterPieces.
constexpr TRequestMaskRule C6850Rules[] = {{5, 15, ClockEntries}, {5, 28, ClockEntries}};
// The first rule is the C6823 one. The second spans 5..8, the A+, A-, R+ and R- rows at 12..27 of
// C6850QAdapterPieces.
constexpr TRequestMaskRule C6850QRules[] = {{5, 15, ClockEntries}, {5, 8, ClockEntries}};
// Positions 12 to 15; TSet2AdapterQ is the only class in the table with a non-empty WiderInRecords
// list.
constexpr std::uint8_t Set2QWiderInRecords[] = {12, 13, 14, 15};

// Password 03 05 07 02 04 06 in bytes 4..9; the RC meters put the access level 1 before it.
constexpr std::string_view Mercury230Settings = "000000000305070204060000000000000000000000";
// Also 42 hex digits, or 21 bytes, but with one extra byte at byte 4, so the six password bytes
// sit at 5..10 instead of 4..9 and the trailing run of zeros is one byte shorter.
// Mercury230RCAccess matches this layout, with the access level at offset 4 and the password at
// offset 5.
constexpr std::string_view Mercury230RCSettings = "000000000103050702040600000000000000000000";

// Settings kept beside the address. Passwords of the SET-4TM and CE6823 meters and the PSC
// text are ASCII; the Mercury 230 password is six bytes given as hex digits. Every field
// ends before byte 16, where the request mask begins.
// clang-format off
constexpr TSettingField SETPassword[] = {
    {.Kind = TSettingKind::Password, .Form = SettingForm::Characters, .Offset = 4, .Size = 6, .MinLength = 6}};
// One byte at offset 0 taking 0 or 1 (Max 1), given on TSET2BaseAdapter. The SETPassword field on
// its parent TSETBaseAdapter sits at 4..9, so the two do not overlap.
constexpr TSettingField SET2Flag[] = {
    {.Kind = TSettingKind::Flag, .Form = SettingForm::Number, .Offset = 0, .Size = 1, .Codec = vcUnsigned, .Max = 1}};
// Eight characters at 8..15, ending right where the mask begins. Unlike SETPassword, it sets no
// MinLength.
constexpr TSettingField C6823Password[] = {
    {.Kind = TSettingKind::Password, .Form = SettingForm::Characters, .Offset = 8, .Size = 8}};
// Thirteen characters at 3..15, the longest setting field in this table.
constexpr TSettingField PSC3_4Text[] = {
    {.Kind = TSettingKind::Text, .Form = SettingForm::Characters, .Offset = 3, .Size = 13}};
// Six bytes at 4..9 entered as hex digits, the same bytes that Mercury230Settings fills with its
// password.
constexpr TSettingField Mercury230Password[] = {
    {.Kind = TSettingKind::Password, .Form = SettingForm::HexDigits, .Offset = 4, .Size = 6}};
// Two fields back to back: the one-byte access level at 4, allowed up to 255, and the six-byte
// password at 5..10, matching the layout of Mercury230RCSettings.
constexpr TSettingField Mercury230RCAccess[] = {
    {.Kind = TSettingKind::AccessLevel, .Form = SettingForm::Number, .Offset = 4, .Size = 1, .Codec = vcUnsigned, .Max = 255},
    {.Kind = TSettingKind::Password, .Form = SettingForm::HexDigits, .Offset = 5, .Size = 6}};
// Two big-endian numbers: four bytes at 2..5 and two bytes at 6..7. Each Max is the largest value
// its Size can hold, 2^32 - 1 and 2^16 - 1. These are the only vcUnsignedBE fields in the
// catalogue.
constexpr TSettingField PLCTimerValues[] = {
    {.Kind = TSettingKind::Value, .Form = SettingForm::Number, .Offset = 2, .Size = 4, .Codec = vcUnsignedBE, .Max = 0xFFFFFFFF},
    {.Kind = TSettingKind::Value, .Form = SettingForm::Number, .Offset = 6, .Size = 2, .Codec = vcUnsignedBE, .Max = 0xFFFF}};

// One row per adapter class, 101 rows in all. Every ParentName except the first names a row above
// it, so each parent precedes its children. The eight rows with Code and CodeRC both 0 have Count
// 0, no caption, no parameters and no groups; they carry shared values such as Settings,
// SettingFields, AddressStorage or Archive. The non-zero Codes are 1 to 36 and the non-zero
// CodeRCs 1 to 74, each used once. As an example of Count, TSETAdapter1 gives 4 + 16 + 4 = 24.
constexpr TAdapterClass Classes[] = {
    {.Name = "TZereda44102SeriesAdapter", .ParentName = "TParametersAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 0, .Attempts = 4, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TCT24Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 1, .CodeRC = 1, .Caption = "Zereda 4410.3 CT24x3", .Count = 25, .Timeout = 140, .Attempts = 4, .Address = 1, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT24AdapterPieces, .Groups = CT24AdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC3_4Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 2, .CodeRC = 0, .Caption = "Эл. сч. ПСЧ-3/4", .Count = 7, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4AdapterPieces, .Groups = PSC3_4AdapterGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = PSC3_4Text},
    {.Name = "TPSC3_4Adapter1", .ParentName = "TPSC3_4Adapter", .Code = 8, .CodeRC = 0, .Caption = "Эл. сч. ПСЧ-3/4 пр. мощн.", .Count = 8, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4Adapter1Pieces, .Groups = PSC3_4Adapter1Groups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSEB2BAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 3, .CodeRC = 0, .Caption = "Эл. сч. СЭБ-2Б", .Count = 7, .Timeout = 10, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = SEB2BAdapterPieces, .Groups = SEB2BAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcBcd, 0, 8, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3B", .ParentName = "TZereda44102SeriesAdapter", .Code = 4, .CodeRC = 0, .Caption = "Multical-III 66B", .Count = 14, .Timeout = 120, .Attempts = 5, .Address = 0, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Multical3BPieces, .Groups = Multical3BGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3R", .ParentName = "TZereda44102SeriesAdapter", .Code = 5, .CodeRC = 0, .Caption = "Multical-III 66R", .Count = 17, .Timeout = 120, .Attempts = 5, .Address = 0, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Multical3RPieces, .Groups = Multical3RGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TADN8Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 6, .CodeRC = 0, .Caption = "Zereda 4410.5 ADN8", .Count = 9, .Timeout = 18, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = ADN8AdapterPieces, .Groups = ADN8AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TADC35Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 7, .CodeRC = 5, .Caption = "ADC-3/5", .Count = 7, .Timeout = 140, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = ADC35AdapterPieces, .Groups = ADC35AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSEOAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 9, .CodeRC = 0, .Caption = "Эл. сч. СЭО-1", .Count = 6, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = SEOAdapterPieces, .Groups = SEOAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSETBaseAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = SETPassword},
    {.Name = "TSETAdapter", .ParentName = "TSETBaseAdapter", .Code = 10, .CodeRC = 0, .Caption = "Эл. сч. СЭT-4ТМ-I", .Count = 40, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SETAdapterPieces, .Groups = SETAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSETAdapter1", .ParentName = "TSETBaseAdapter", .Code = 11, .CodeRC = 0, .Caption = "Эл. сч. СЭT-4ТМ-II", .Count = 24, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SETAdapter1Pieces, .Groups = SETAdapter1Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET2BaseAdapter", .ParentName = "TSETBaseAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = SET2Flag},
    {.Name = "TSET2Adapter", .ParentName = "TSET2BaseAdapter", .Code = 15, .CodeRC = 10, .Caption = "Эл. сч. СЭТ-4ТМ2-I", .Count = 40, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SETAdapterPieces, .Groups = SETAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET2Adapter1", .ParentName = "TSET2BaseAdapter", .Code = 16, .CodeRC = 11, .Caption = "Эл. сч. СЭТ-4ТМ2-II", .Count = 24, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SETAdapter1Pieces, .Groups = SETAdapter1Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury", .ParentName = "TZereda44102SeriesAdapter", .Code = 17, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 200", .Count = 7, .Timeout = 6, .Attempts = 30, .Address = 0, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = MercuryPieces, .Groups = MercuryGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 6, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TAT2Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 12, .CodeRC = 0, .Caption = "Адаптер AT-2", .Count = 2, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = AT2AdapterPieces, .Groups = AT2AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3CDEAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 13, .CodeRC = 0, .Caption = "Multical-III(C/D/E)", .Count = 23, .Timeout = 120, .Attempts = 5, .Address = 0, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Multical3CDEAdapterPieces, .Groups = Multical3CDEAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TADN8_2Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 14, .CodeRC = 6, .Caption = "Zereda 4410.5 ADN8.2", .Count = 10, .Timeout = 18, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = ADN8_2AdapterPieces, .Groups = ADN8_2AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6823Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 18, .CodeRC = 14, .Caption = "Эл. сч. ЦЭ6823", .Count = 16, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6823AdapterPieces, .Groups = C6823AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::DecimalText, 0, 0, 0, false}, .MaskRules = C6823Rules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = C6823Password},
    {.Name = "TC6850Adapter", .ParentName = "TC6823Adapter", .Code = 23, .CodeRC = 15, .Caption = "Эл. сч. ЦЭ6850", .Count = 29, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6850AdapterPieces, .Groups = C6850AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::DecimalText, 0, 0, 0, false}, .MaskRules = C6850Rules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6850QAdapter", .ParentName = "TC6823Adapter", .Code = 24, .CodeRC = 16, .Caption = "Эл. сч. ЦЭ6850Q", .Count = 38, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6850QAdapterPieces, .Groups = C6850QAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::DecimalText, 0, 0, 0, false}, .MaskRules = C6850QRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TIO10DAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 19, .CodeRC = 0, .Caption = "Zereda 4410.5F8", .Count = 10, .Timeout = 2, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = IO10DAdapterPieces, .Groups = IO10DAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSet2AdapterQ", .ParentName = "TSET2BaseAdapter", .Code = 20, .CodeRC = 12, .Caption = "Эл. сч. СЭТ-4ТМ2-Q", .Count = 35, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = Set2AdapterQPieces, .Groups = Set2AdapterQGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = Set2QWiderInRecords, .SettingFields = {}},
    {.Name = "TMercury200M", .ParentName = "TZereda44102SeriesAdapter", .Code = 21, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 200.02", .Count = 16, .Timeout = 10, .Attempts = 4, .Address = 0, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury200MPieces, .Groups = Mercury200MGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 8, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TRSC", .ParentName = "TZereda44102SeriesAdapter", .Code = 22, .CodeRC = 50, .Caption = "Расходомер РСЦ", .Count = 7, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = RSCPieces, .Groups = RSCGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TCT1", .ParentName = "TZereda44102SeriesAdapter", .Code = 25, .CodeRC = 18, .Caption = "Имп. сч. СТ1", .Count = 1, .Timeout = 120, .Attempts = 4, .Address = 0, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 4, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230Base", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230Settings, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = Mercury230Password},
    {.Name = "TMercury230", .ParentName = "TMercury230Base", .Code = 26, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 230AR", .Count = 40, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230Settings, .Parameters = Mercury230Pieces, .Groups = Mercury230Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ART", .ParentName = "TMercury230Base", .Code = 27, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 230ART", .Count = 40, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230Settings, .Parameters = Mercury230ARTPieces, .Groups = Mercury230ARTGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TCT2", .ParentName = "TZereda44102SeriesAdapter", .Code = 28, .CodeRC = 21, .Caption = "Имп. сч. СТ2", .Count = 2, .Timeout = 120, .Attempts = 4, .Address = 0, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT2Pieces, .Groups = CT2Groups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 4, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury200W", .ParentName = "TMercury200M", .Code = 29, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 200.02W", .Count = 33, .Timeout = 20, .Attempts = 4, .Address = 0, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury200WPieces, .Groups = Mercury200WGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 8, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPC6806", .ParentName = "TZereda44102SeriesAdapter", .Code = 30, .CodeRC = 22, .Caption = "Эл. сч. ПЦ-6806", .Count = 31, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PC6806Pieces, .Groups = PC6806Groups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 4, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ART2", .ParentName = "TMercury230Base", .Code = 31, .CodeRC = 0, .Caption = "Эл. сч. Меркурий 230ART(V>1.5.2)", .Count = 40, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 3, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230Settings, .Parameters = Mercury230ARTPieces, .Groups = Mercury230ARTGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6823MAdapter", .ParentName = "TC6823Adapter", .Code = 32, .CodeRC = 23, .Caption = "Эл. сч. ЦЭ6823M", .Count = 21, .Timeout = 30, .Attempts = 4, .Address = 1, .BaudIndex = 8, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6823MAdapterPieces, .Groups = C6823MAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::DecimalText, 0, 0, 0, false}, .MaskRules = C6823Rules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6827Adapter", .ParentName = "TC6823Adapter", .Code = 33, .CodeRC = 0, .Caption = "Эл. сч. ЦЭ6827И", .Count = 7, .Timeout = 160, .Attempts = 4, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6827AdapterPieces, .Groups = C6827AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::DecimalText, 0, 0, 0, false}, .MaskRules = C6823Rules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TUPSC", .ParentName = "TZereda44102SeriesAdapter", .Code = 34, .CodeRC = 32, .Caption = "UPSC", .Count = 6, .Timeout = 19, .Attempts = 4, .Address = 1, .BaudIndex = 9, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = UPSCPieces, .Groups = UPSCGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TERSV", .ParentName = "TZereda44102SeriesAdapter", .Code = 35, .CodeRC = 41, .Caption = "Расходомер ЭРСВ", .Count = 8, .Timeout = 12, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = ERSVPieces, .Groups = ERSVGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6827M1Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 36, .CodeRC = 38, .Caption = "Эл. сч. ЦЭ6827М1", .Count = 15, .Timeout = 16, .Attempts = 4, .Address = 1, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6827M1AdapterPieces, .Groups = C6827M1AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3CAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 7, .Caption = "Multical-III C", .Count = 23, .Timeout = 120, .Attempts = 5, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 3, .Settings = {}, .Parameters = Multical3CDEAdapterPieces, .Groups = Multical3CDEAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3DAdapter", .ParentName = "TMultical3CAdapter", .Code = 0, .CodeRC = 8, .Caption = "Multical-III D", .Count = 23, .Timeout = 120, .Attempts = 5, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 3, .Settings = {}, .Parameters = Multical3CDEAdapterPieces, .Groups = Multical3CDEAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical3EAdapter", .ParentName = "TMultical3CAdapter", .Code = 0, .CodeRC = 9, .Caption = "Multical-III E", .Count = 23, .Timeout = 120, .Attempts = 5, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 3, .Settings = {}, .Parameters = Multical3CDEAdapterPieces, .Groups = Multical3CDEAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC3Adapter", .ParentName = "TPSC3_4Adapter1", .Code = 0, .CodeRC = 3, .Caption = "Эл. сч. ПСЧ-3", .Count = 8, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4Adapter1Pieces, .Groups = PSC3_4Adapter1Groups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC4Adapter", .ParentName = "TPSC3_4Adapter1", .Code = 0, .CodeRC = 4, .Caption = "Эл. сч. ПСЧ-4", .Count = 8, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4Adapter1Pieces, .Groups = PSC3_4Adapter1Groups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSEB2AAdapter", .ParentName = "TPSC3_4Adapter", .Code = 0, .CodeRC = 2, .Caption = "Эл. сч. СЭБ-2А", .Count = 7, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4AdapterPieces, .Groups = PSC3_4AdapterGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TIO8", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 19, .Caption = "Zereda 4410.5 IO8", .Count = 1, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TRO1", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 20, .Caption = "Релейный выход RO1", .Count = 1, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230BaseRC", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = Mercury230RCAccess},
    {.Name = "TMercury230AR", .ParentName = "TMercury230BaseRC", .Code = 0, .CodeRC = 24, .Caption = "Эл. сч. Меркурий 230AR", .Count = 38, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ARPieces, .Groups = Mercury230ARGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ART_RC", .ParentName = "TMercury230BaseRC", .Code = 0, .CodeRC = 25, .Caption = "Эл. сч. Меркурий 230ART", .Count = 40, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ART_RCPieces, .Groups = Mercury230ART_RCGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TDI8", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 26, .Caption = "Zereda 4410.5 DI8", .Count = 4, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = DI8Pieces, .Groups = DI8Groups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercuryPLCBase", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 2, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury201PLC", .ParentName = "TMercuryPLCBase", .Code = 0, .CodeRC = 27, .Caption = "Эл. сч. Меркурий 201+PLC", .Count = 6, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury201PLCPieces, .Groups = Mercury201PLCGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 2, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TECLComfort300", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 28, .Caption = "ECL Comfort 300", .Count = 16, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 8, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = ECLComfort300Pieces, .Groups = ECLComfort300Groups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury200PLC", .ParentName = "TMercuryPLCBase", .Code = 0, .CodeRC = 29, .Caption = "Эл. сч. Меркурий 200+PLC", .Count = 24, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury200PLCPieces, .Groups = Mercury200PLCGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 2, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230PLC", .ParentName = "TMercury200PLC", .Code = 0, .CodeRC = 30, .Caption = "Эл. сч. Меркурий 230+PLC", .Count = 24, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury200PLCPieces, .Groups = Mercury200PLCGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 2, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TVzljotTSRV", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 31, .Caption = "Взлет ТСРВ-010М", .Count = 38, .Timeout = 12, .Attempts = 4, .Address = 1, .BaudIndex = 4, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = VzljotTSRVPieces, .Groups = VzljotTSRVGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMultical401DAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 33, .Caption = "Multical-401", .Count = 14, .Timeout = 120, .Attempts = 5, .Address = 1, .BaudIndex = 0, .LineCodeA = 0, .LineCodeB = 3, .Settings = {}, .Parameters = Multical401DAdapterPieces, .Groups = Multical401DAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury200M_RC", .ParentName = "TMercury200M", .Code = 0, .CodeRC = 13, .Caption = "Эл. сч. Меркурий 200.02", .Count = 16, .Timeout = 10, .Attempts = 4, .Address = 0, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury200MPieces, .Groups = Mercury200MGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 8, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TDymetic4412DAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 34, .Caption = "Dymetic 4412", .Count = 17, .Timeout = 44, .Attempts = 3, .Address = 1, .BaudIndex = 8, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Dymetic4412DAdapterPieces, .Groups = Dymetic4412DAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 2, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TAVR_TAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 35, .Caption = "Zereda 4410.2RC AVR-T", .Count = 2, .Timeout = 16, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = AVR_TAdapterPieces, .Groups = AVR_TAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TAVR_DIAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 36, .Caption = "Zereda 4410.2RC AVR-DI", .Count = 4, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = DI8Pieces, .Groups = DI8Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSOET_MAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 37, .Caption = "Эл. сч. СОЭТ.М-3/1", .Count = 9, .Timeout = 12, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = SOET_MAdapterPieces, .Groups = SOET_MAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TAVR_DOAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 39, .Caption = "Zereda 4410.2RC AVR-DO", .Count = 1, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ART2_RC", .ParentName = "TMercury230ART_RC", .Code = 0, .CodeRC = 40, .Caption = "Эл. сч. Меркурий 230ART2", .Count = 38, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ART2_RCPieces, .Groups = Mercury230ART2_RCGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC_4TM", .ParentName = "TSET2BaseAdapter", .Code = 0, .CodeRC = 42, .Caption = "Эл. сч. ПСЧ-4ТМ", .Count = 39, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = PSC_4TMPieces, .Groups = PSC_4TMGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercuryPLCGroupBase", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 4, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury201PLCGroup", .ParentName = "TMercuryPLCGroupBase", .Code = 0, .CodeRC = 43, .Caption = "Группа Меркурий 201+PLC", .Count = 20, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury201PLCGroupPieces, .Groups = Mercury201PLCGroupGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 4, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury200PLCGroup", .ParentName = "TMercuryPLCGroupBase", .Code = 0, .CodeRC = 44, .Caption = "Группа Меркурий 200+PLC", .Count = 40, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury200PLCGroupPieces, .Groups = Mercury200PLCGroupGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 4, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230PLCGroup", .ParentName = "TMercury200PLCGroup", .Code = 0, .CodeRC = 45, .Caption = "Группа Меркурий 230+PLC", .Count = 40, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = Mercury200PLCGroupPieces, .Groups = Mercury200PLCGroupGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 4, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPLCComutatorAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 46, .Caption = "Коммутатор PLC", .Count = 1, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPLCTimerAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 47, .Caption = "Таймер PLC", .Count = 1, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 2, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = CT1Pieces, .Groups = CT1Groups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 2, true}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = PLCTimerValues},
    {.Name = "TSETAM_MAdapter", .ParentName = "TSOET_MAdapter", .Code = 0, .CodeRC = 48, .Caption = "Эл. сч. СЭТАМ-М3", .Count = 9, .Timeout = 12, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = SOET_MAdapterPieces, .Groups = SOET_MAdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TEuroAlphaAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 49, .Caption = "Эл. сч. ЕвроАльфа", .Count = 32, .Timeout = 20, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = EuroAlphaAdapterPieces, .Groups = EuroAlphaAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TC6822Adapter", .ParentName = "TC6827M1Adapter", .Code = 0, .CodeRC = 51, .Caption = "Эл. сч. ЦЭ6822", .Count = 15, .Timeout = 16, .Attempts = 4, .Address = 1, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = C6827M1AdapterPieces, .Groups = C6827M1AdapterGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC3_4Arch30mAdapter", .ParentName = "TPSC3_4Adapter", .Code = 0, .CodeRC = 52, .Caption = "Эл. сч. ПСЧ-3/4ТА архив 30 мин", .Count = 7, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4Arch30mAdapterPieces, .Groups = PSC3_4Arch30mAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMalahitTC8Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 53, .Caption = "Малахит ТС8", .Count = 39, .Timeout = 12, .Attempts = 3, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = MalahitTC8AdapterPieces, .Groups = MalahitTC8AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC3_4ArchMonthAdapter", .ParentName = "TPSC3_4Adapter", .Code = 0, .CodeRC = 54, .Caption = "Эл. сч. ПСЧ-3/4ТА мес. архив", .Count = 10, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4ArchMonthAdapterPieces, .Groups = PSC3_4ArchMonthAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET4TMArchBaseAdapter", .ParentName = "TSET2BaseAdapter", .Code = 0, .CodeRC = 0, .Caption = "", .Count = 0, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = {}, .Groups = {}, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET4TMArch30mAdapter", .ParentName = "TSET4TMArchBaseAdapter", .Code = 0, .CodeRC = 55, .Caption = "Эл. сч. СЭТ-4ТМ срезы", .Count = 11, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SET4TMArch30mAdapterPieces, .Groups = SET4TMArch30mAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET4TMJournalArchAdapter", .ParentName = "TSET4TMArchBaseAdapter", .Code = 0, .CodeRC = 56, .Caption = "Эл. сч. СЭТ-4ТМ журналы", .Count = 13, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = SET4TMJournalArchAdapterPieces, .Groups = SET4TMJournalArchAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ARTArch30m", .ParentName = "TMercury230BaseRC", .Code = 0, .CodeRC = 57, .Caption = "Эл. сч. Меркурий 230ART срезы", .Count = 12, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ARTArch30mPieces, .Groups = Mercury230ARTArch30mGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ARTJournalArch", .ParentName = "TMercury230BaseRC", .Code = 0, .CodeRC = 58, .Caption = "Эл. сч. Меркурий 230ART журналы", .Count = 12, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ARTJournalArchPieces, .Groups = Mercury230ARTJournalArchGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSEB2A07Adapter", .ParentName = "TPSC3_4Adapter", .Code = 0, .CodeRC = 59, .Caption = "Эл. сч. СЭБ2А.07.XXX.1/2", .Count = 7, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4AdapterPieces, .Groups = PSC3_4AdapterGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = TariffSumRules, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230ARTDayArch", .ParentName = "TMercury230BaseRC", .Code = 0, .CodeRC = 60, .Caption = "Эл. сч. Меркурий 230ART сут.", .Count = 26, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230ARTDayArchPieces, .Groups = Mercury230ARTDayArchGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230M220", .ParentName = "TMercury230AR", .Code = 0, .CodeRC = 17, .Caption = "Эл. сч. Меркурий 230 M220", .Count = 39, .Timeout = 6, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = Mercury230RCSettings, .Parameters = Mercury230M220Pieces, .Groups = Mercury230M220Groups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = true, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TAVR_GDAdapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 61, .Caption = "Zereda 4410.2RC AVR-GD", .Count = 2, .Timeout = 10, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = AVR_GDAdapterPieces, .Groups = AVR_GDAdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET4TMArchDayAdapter", .ParentName = "TSET4TMArchBaseAdapter", .Code = 0, .CodeRC = 62, .Caption = "Эл. сч. СЭТ-4ТМ сутки", .Count = 26, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury230ARTDayArchPieces, .Groups = Mercury230ARTDayArchGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSET4TMArchMonthAdapter", .ParentName = "TSET4TMArchBaseAdapter", .Code = 0, .CodeRC = 63, .Caption = "Эл. сч. СЭТ-4ТМ месяцы", .Count = 26, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 1, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury230ARTDayArchPieces, .Groups = Mercury230ARTDayArchGroups, .GroupsOurs = false, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TPSC3_4ArchMonthPAdapter", .ParentName = "TPSC3_4ArchMonthAdapter", .Code = 0, .CodeRC = 64, .Caption = "Эл. сч. ПСЧ-3/4ТА мес. архив +", .Count = 11, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4ArchMonthPAdapterPieces, .Groups = PSC3_4ArchMonthPAdapterGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = MonthSumRules, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TMercury230M220DayArch", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 65, .Caption = "Эл. сч. Меркурий 230 M220 сут.", .Count = 9, .Timeout = 160, .Attempts = 3, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = Mercury230M220DayArchPieces, .Groups = Mercury230M220DayArchGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSEB2A100AMonthAdapter", .ParentName = "TPSC3_4ArchMonthPAdapter", .Code = 0, .CodeRC = 66, .Caption = "Эл. сч. СЭБ-2А 100A мес. архив", .Count = 11, .Timeout = 40, .Attempts = 4, .Address = 0, .BaudIndex = 7, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = PSC3_4ArchMonthPAdapterPieces, .Groups = PSC3_4ArchMonthPAdapterGroups, .GroupsOurs = false, .AddressStorage = {AddressPlace::PscDigits, 0, 0, 0, false}, .MaskRules = MonthSumRules, .OpensConnection = false, .Archive = true, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TEMPS_D210S4Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 67, .Caption = "Эл. сч. EMPS D210S4", .Count = 11, .Timeout = 24, .Attempts = 3, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = EMPS_D210S4AdapterPieces, .Groups = EMPS_D210S4AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TADN15Adapter", .ParentName = "TADN8_2Adapter", .Code = 0, .CodeRC = 68, .Caption = "Zereda 4410.5 ADN15", .Count = 17, .Timeout = 18, .Attempts = 4, .Address = 1, .BaudIndex = 6, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = ADN15AdapterPieces, .Groups = ADN15AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TEMPS_X_4XXX1Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 69, .Caption = "Эл. сч. EMPS X 4XXX", .Count = 36, .Timeout = 10, .Attempts = 3, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = EMPS_X_4XXX1AdapterPieces, .Groups = EMPS_X_4XXX1AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TEMPS_X_4XXX2Adapter", .ParentName = "TEMPS_X_4XXX1Adapter", .Code = 0, .CodeRC = 70, .Caption = "Эл. сч. EMPS X 4XXX 2", .Count = 37, .Timeout = 10, .Attempts = 3, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = EMPS_X_4XXX2AdapterPieces, .Groups = EMPS_X_4XXX2AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TTERM02Adapter", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 71, .Caption = "ТЭРМ-02.3/4/5", .Count = 23, .Timeout = 24, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = TERM02AdapterPieces, .Groups = TERM02AdapterGroups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 2, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TDI256", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 72, .Caption = "Zereda 4410.5 DI256", .Count = 4, .Timeout = 4, .Attempts = 4, .Address = 1, .BaudIndex = 4, .LineCodeA = 0, .LineCodeB = 1, .Settings = {}, .Parameters = DI256Pieces, .Groups = DI256Groups, .GroupsOurs = Ours, .AddressStorage = {}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TEE8005", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 73, .Caption = "Эл. сч. ЭЭ-8005", .Count = 26, .Timeout = 4, .Attempts = 3, .Address = 1, .BaudIndex = 4, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = EE8005Pieces, .Groups = EE8005Groups, .GroupsOurs = false, .AddressStorage = {AddressPlace::Codec, vcBcd, 0, 3, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
    {.Name = "TSAE1", .ParentName = "TZereda44102SeriesAdapter", .Code = 0, .CodeRC = 74, .Caption = "Эл. сч. САЭ1", .Count = 13, .Timeout = 30, .Attempts = 4, .Address = 1, .BaudIndex = 5, .LineCodeA = 0, .LineCodeB = 2, .Settings = {}, .Parameters = SAE1Pieces, .Groups = SAE1Groups, .GroupsOurs = Ours, .AddressStorage = {AddressPlace::Codec, vcUnsigned, 0, 4, false}, .MaskRules = {}, .OpensConnection = false, .Archive = false, .WiderInRecords = {}, .SettingFields = {}},
};
// clang-format on

}  // namespace

// Returns a view of the Classes array without copying it. The array is a namespace-scope constexpr
// with static storage, so the span stays valid for the life of the program and lists the rows in
// declaration order.
std::span<const TAdapterClass> AdapterClasses() {
    return Classes;
}

}  // namespace voz
