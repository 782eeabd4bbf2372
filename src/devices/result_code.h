#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace voz {

// The outcome of a device operation: a code and the Russian text the user sees. Code 0 is
// success. Code 1 has two texts, so compare the text too where it matters.
struct TResultCode {
    std::int32_t Code = 3;
    std::string Text;

    bool ok() const { return Code == 0; }
    friend bool operator==(const TResultCode&, const TResultCode&) = default;
};

// The result table of the device engine (first block) and of the concentrator protocol
// (second block), by name.
namespace results {
inline const TResultCode Ok{0, "OK"};
inline const TResultCode Error{1, "ошибка"};
inline const TResultCode NoAnswer{2, "нет ответа от устройства"};
// Request in progress; also the state after an internal failure.
inline const TResultCode InProgress{3, ""};
inline const TResultCode ChannelInitError{4, "ошибка инициализации канала связи"};
inline const TResultCode Interrupted{6, "прерывание выполнения команды"};
inline const TResultCode ModemCommand{7, "команда от модема"};
inline const TResultCode IdentificationError{8, "ошибка идентификации устройства"};
inline const TResultCode BadDateTime{9, "некорректное значение даты/времени"};
inline const TResultCode BadInputParameters{10, "некорректные значения входных параметров"};
inline const TResultCode BadValueFormat{11, "некорректный формат значения"};
inline const TResultCode RxOverflow{12, "переполнен буфер приема"};
inline const TResultCode ChecksumError{13, "ошибка контрольной суммы"};
inline const TResultCode NoRecord{14, "нет записи"};
inline const TResultCode CannotNow{15, "невозможно выполнить команду сейчас"};
inline const TResultCode HardwareFault{16, "неисправность оборудования"};
inline const TResultCode ExecutionError{17, "ошибка выполнения команды"};
inline const TResultCode BadDeviceNumber{18, "неверный номер устройства"};
inline const TResultCode UnknownPacket{19, "неизвестный пакет"};
inline const TResultCode RecordChecksumError{20, "ошибка контрольной суммы записи"};
inline const TResultCode BadCommand{21, "неверная команда"};
inline const TResultCode BadMeterType{1, "Недопустимый тип счетчика"};
inline const TResultCode TariffMismatch{0x3E9, "Тарифное расписание не совпадает"};
inline const TResultCode UnknownCommand{101, "неизвестная команда или неверный формат команды"};
inline const TResultCode BadCommandParameters{102, "некорректные параметры команды"};
inline const TResultCode WrongMode{103, "невозможно выполнить команду в данном режиме"};
inline const TResultCode NoData{104, "данные отсутствуют"};
inline const TResultCode NoAdapterAnswer{105, "нет ответа от адаптера"};
}  // namespace results

// The whole table in its printed order (30 rows; codes 1, 15 and 16 appear twice, there is
// no code 5).
std::span<const TResultCode> ResultTable();

}  // namespace voz
