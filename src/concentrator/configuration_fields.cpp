/*
 * Holds one static table of the concentrator's whole-number configuration fields. Each entry has a
 * caption, a page group, the models that keep it, a documented range, and accessors built from
 * pointers to members. Fields of the radio-channel configuration reach their members by casting
 * the shared EEPROM type down to that configuration. A reference dynamic_cast throws std::bad_cast
 * when a field is applied to a configuration of the other type, and Of tells which models a field
 * fits. ConfigurationFieldsOf filters the table by model and group for each section of the page.
 */
#include "concentrator/configuration_fields.h"

namespace voz {

namespace {

using E = TZereda44102Eprom;
using Rc = TZereda44102RCEprom;
using G = TFieldGroup;
using M = TFieldModels;

// Text periods are stored in units of 50 ms in one byte.
constexpr std::int32_t MaxTextPeriod = 50 * 255;
// Memory tops are stored as KB × 4 − 1 in two bytes.
constexpr std::int32_t MaxMemoryTop = 16384;
// This is the highest byte offset in the radio-channel image, and it bounds both the start and the
// length of the program code.
constexpr std::int32_t MaxImageByte = Rc::ImageSize - 1;

// C is E or a type derived from it, and T is the member's stored type. Get widens the value to
// int32. Set narrows it with static_cast and checks no range, so the documented range lives only
// in Range.
template <class C, class T>
TConfigurationField field(std::string_view caption, G group, M models, T C::*member,
                          std::int32_t min, std::int32_t max) {
    return {caption,
            group,
            models,
            RangeOf<T>(min, max),
            [member](const E& e) {
                // When e is not a C, for example a radio-channel-only field read from a 4410.2
                // configuration, the reference cast throws std::bad_cast.
                return static_cast<std::int32_t>(dynamic_cast<const C&>(e).*member);
            },
            [member](E& e, std::int32_t v) { dynamic_cast<C&>(e).*member = static_cast<T>(v); },
            {}};
}

// A member of a record the radio-channel configuration keeps (its program, its sender).
template <auto Record, class R, class T>
TConfigurationField nested(std::string_view caption, G group, T R::*member, std::int32_t min,
                           std::int32_t max) {
    // The accessors go two levels down: from the configuration to the record that Record points
    // at, then to the member. The model is fixed to the radio-channel one because only that
    // configuration has these records.
    return {caption,
            group,
            M::Zereda44102RC,
            RangeOf<T>(min, max),
            [member](const E& e) {
                return static_cast<std::int32_t>((dynamic_cast<const Rc&>(e).*Record).*member);
            },
            [member](E& e, std::int32_t v) {
                (dynamic_cast<Rc&>(e).*Record).*member = static_cast<T>(v);
            },
            {}};
}

template <class R, class T>
TConfigurationField programm(std::string_view caption, T R::*member, std::int32_t min,
                             std::int32_t max) {
    // The field reads a member of the radio-channel configuration's Programm record and is listed
    // in the Programm group.
    return nested<&Rc::Programm>(caption, G::Programm, member, min, max);
}

// The concentrator reads the sender's values only while it is enabled.
template <class R, class T>
TConfigurationField sender(std::string_view caption, T R::*member, std::int32_t min,
                           std::int32_t max) {
    TConfigurationField f = nested<&Rc::Sender>(caption, G::Sender, member, min, max);
    // With this test, OutOfRange ignores the sender's values while HasSender is false, so stale
    // values in a disabled sender raise no warning.
    f.InUse = [](const E& e) { return dynamic_cast<const Rc&>(e).HasSender(); };
    return f;
}

// The table is built once, on the first call, as a function-local static and lives until the
// program ends. Pointers and spans into it therefore stay valid. Its order is the order in which
// the page lists the fields.
const std::vector<TConfigurationField>& table() {
    using P = TProgrammDesc;
    using S = TZeredaSender;
    // "Коррекция часов" appears twice with different ranges: -4999..5000 for the 4410.2 and
    // 0..9999 for the RC. Both read E::ClockCorrection, and Of keeps only the entry that fits the
    // model. AuxTime tops out at 4095 × 800 = 3276000, and a text period at 50 × 255 = 12750.
    static const std::vector<TConfigurationField> fields{
        field("Серийный номер", G::General, M::Both, &E::SerialNumber, 0, 65535),
        field("Сетевой номер", G::General, M::Both, &E::NetNumber, 0, 255),
        field("Опросов в час (0: по расписанию)", G::General, M::Zereda44102, &E::PollsPerHour, 0,
              127),
        field("Флаг опроса", G::General, M::Zereda44102, &E::PollFlag, 0, 1),
        field("Объём RAM, ×32 КБ", G::General, M::Zereda44102, &E::RamSize, 0, 255),
        field("Макс. кол-во записей", G::General, M::Zereda44102, &E::MaxRecords, 0, 65535),
        field("Отчётный период", G::General, M::Zereda44102, &E::ReportPeriod, 0, 99),
        field("Текущая база", G::General, M::Zereda44102RC, &Rc::CurrentBase, 0,
              TZeredaBase::Count - 1),
        field("RAM, КБ", G::General, M::Zereda44102RC, &Rc::RamTop, 1, MaxMemoryTop),
        field("EPROM, КБ", G::General, M::Zereda44102RC, &Rc::EpromTop, 1, MaxMemoryTop),
        field("Flash, КБ", G::General, M::Zereda44102RC, &Rc::FlashTop, 1, MaxMemoryTop),
        field("Скорость: индекс", G::General, M::Both, &E::SpeedIndex, 0, 15),
        field("Скорость: режим", G::General, M::Both, &E::SpeedMode, 0, 3),
        field("Скорость: флаг", G::General, M::Both, &E::SpeedFlag, 0, 1),
        field("Код \"диллера\": индекс", G::General, M::Both, &E::DealerIndex, 0, 15),
        field("Код \"диллера\": режим", G::General, M::Both, &E::DealerMode, 0, 3),
        field("Код \"диллера\": флаг", G::General, M::Both, &E::DealerFlag, 0, 1),
        field("Вторая линия: индекс", G::General, M::Zereda44102RC, &Rc::Line2Index, 0, 15),
        field("Вторая линия: режим", G::General, M::Zereda44102RC, &Rc::Line2Mode, 0, 3),
        field("Вторая линия: флаг", G::General, M::Zereda44102RC, &Rc::Line2Flag, 0, 1),
        field("Коррекция часов", G::General, M::Zereda44102, &E::ClockCorrection, -4999, 5000),
        field("Коррекция часов", G::General, M::Zereda44102RC, &E::ClockCorrection, 0, 9999),
        field("WatchDog", G::General, M::Zereda44102RC, &Rc::WatchDog, 0, 65535),
        field("Ежесуточный перезапуск", G::General, M::Zereda44102RC, &Rc::DailyRestart, 0, 1),
        field("AuxTime, кратно 800", G::General, M::Zereda44102RC, &Rc::AuxTime, 0, 4095 * 800),
        field("AuxCode", G::General, M::Zereda44102RC, &Rc::AuxCode, 0, 15),

        field("Есть текст", G::Text, M::Both, &E::HasText, 0, 1),
        field("Параметр текста", G::Text, M::Both, &E::TextParam, 0, 255),
        field("Период текста, мс (кратно 50)", G::Text, M::Both, &E::TextPeriod, 0, MaxTextPeriod),
        field("Флаги текста", G::Text, M::Zereda44102RC, &Rc::TextFlags, 0, 3),
        field("Байт 1 текста", G::Text, M::Zereda44102RC, &Rc::TextByte1, 0, 255),
        field("Байт 2 текста", G::Text, M::Zereda44102RC, &Rc::TextByte2, 0, 255),
        field("Период 1 текста, мс (кратно 50)", G::Text, M::Zereda44102RC, &Rc::TextPeriod1, 0,
              MaxTextPeriod),
        field("Период 2 текста, мс (кратно 50)", G::Text, M::Zereda44102RC, &Rc::TextPeriod2, 0,
              MaxTextPeriod),

        programm("Тип (0: нет, 1, 2)", &P::Kind, 0, 2),
        programm("Начало кода в образе", &P::Start, 0, MaxImageByte),
        programm("Длина кода, байт (кратно 5)", &P::Length, 0, MaxImageByte),
        programm("Параметр 1", &P::Param1, 0, 255),
        programm("Параметр 2", &P::Param2, 0, 255),
        programm("Параметр 3", &P::Param3, 0, 65535),
        programm("Параметр 4", &P::Param4, 0, 255),
        programm("Параметр 5", &P::Param5, 0, 65535),
        programm("Главный флаг", &P::MainFlag, 0, 1),
        programm("Флаг 1", &P::Flag1, 0, 1),
        programm("Флаг 2", &P::Flag2, 0, 1),
        programm("Флаг 3", &P::Flag3, 0, 1),
        programm("Флаг 4", &P::Flag4, 0, 1),

        sender("Рассылка включена", &S::Enabled, 0, 255),
        sender("Режим (0, 1, 2, 6, 7)", &S::Mode, 0, 7),
        sender("Параметр 8", &S::Param8, 0, 255),
        sender("Флаг 0", &S::Flag0, 0, 1),
        sender("Код 16", &S::Code16, S::MinCode, S::MaxCode),
        sender("Код 20", &S::Code20, S::MinCode, S::MaxCode),
        sender("Флаг 6", &S::Flag6, 0, 1),
        sender("Флаг 7", &S::Flag7, 0, 1),
        sender("Параметр 32", &S::Param32, 0, 255),
        sender("Код 36", &S::Code36, S::MinCode, S::MaxCode),
        sender("Начало области", &S::AreaStart, S::MinAreaStart, S::MaxAreaStart),
        sender("Размер области (при записи)", &S::AreaSize, S::MinAreaSize, S::MaxAreaSize),
        sender("Параметр 48", &S::Param48, 0, 65535),
        sender("Параметр 52", &S::Param52, 0, 65535),
    };
    return fields;
}

}  // namespace

bool TConfigurationField::Of(zereda::Model model) const {
    // Every enumerator has a case here.
    switch (Models) {
        case TFieldModels::Both:
            return true;
        case TFieldModels::Zereda44102:
            return model == zereda::Model::Zereda44102;
        case TFieldModels::Zereda44102RC:
            return model == zereda::Model::Zereda44102RC;
    }
    // This line is reached only for a Models value outside the enumeration.
    return false;
}

bool TConfigurationField::OutOfRange(const TZereda44102Eprom& configuration) const {
    // A field with an empty InUse is always checked. For example, a sender code outside
    // MinCode..MaxCode is not reported while HasSender is false, because InUse then returns false.
    return !Range.Documented(Get(configuration)) && (!InUse || InUse(configuration));
}

std::span<const TConfigurationField> ConfigurationFields() {
    // The span views the static vector, so it stays valid for the program's lifetime.
    return table();
}

// Fields keep the table's order, so each section lists them in that order. The pointers point into
// the static table.
std::vector<const TConfigurationField*> ConfigurationFieldsOf(zereda::Model model,
                                                              TFieldGroup group) {
    std::vector<const TConfigurationField*> fields;
    for (const TConfigurationField& f : table())
        if (f.Group == group && f.Of(model)) fields.push_back(&f);
    return fields;
}

}  // namespace voz
