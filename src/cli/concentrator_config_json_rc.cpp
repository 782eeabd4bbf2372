/*
 * Adds the 4410.2RC fields to the 4410.2 field list, several of them nested records: the bases,
 * the program descriptor and the sender with its windows, frame lists and slots. Each record type
 * has a table of Member entries that pair a snake-case key with a pointer to a member. showRecord
 * and takeRecord walk a table and use std::visit to pick the conversion by the member's type. A
 * record's array members are taken first through takeArray and then erased from a copy of the
 * JSON, so takeRecord sees only keys in its table.
 */
#include "cli/concentrator_config_json_rc.h"

#include <algorithm>
#include <span>
#include <variant>

#include "adapters/zereda44102rc_eprom.h"

namespace voz::cli {

namespace {

using E = TZereda44102RCEprom;

// Numbers of the nested records go to the configuration as they are; building the image
// decides what fits.
constexpr long long Wide = 1LL << 30;

// Throws with the same "key: reason" message form as the 4410.2 fields.
[[noreturn]] void refuse(const std::string& key, const std::string& reason) {
    throw ConfigJsonError(key + ": " + reason);
}

// One member of a nested record by its key in snake case.
template <class R>
struct Member {
    // The key in the record's JSON object; takeRecord uses the first table entry that matches.
    std::string_view key;
    // The alternative held decides how the value is shown and taken.
    std::variant<int R::*, bool R::*, std::string R::*, TDateTime R::*> field;
};

template <class R>
ConfigJson showRecord(const R& record, std::span<const Member<R>> members) {
    // Members come out in table order. A TDateTime is shown as "HH:MM" or null; ints, bools and
    // strings are shown as they are.
    ConfigJson json = ConfigJson::object();
    for (const Member<R>& m : members) {
        const std::string key(m.key);
        std::visit(
            [&](auto R::*field) {
                using T = std::remove_cvref_t<decltype(record.*field)>;
                if constexpr (std::is_same_v<T, TDateTime>)
                    json[key] = JsonTimeOfDay(record.*field);
                else
                    json[key] = record.*field;
            },
            m.field);
    }
    return json;
}

template <class R>
void takeRecord(R& record, const ConfigJson& json, const std::string& where,
                std::span<const Member<R>> members) {
    // Only keys present in the JSON are applied; members it leaves out keep their current values.
    if (!json.is_object()) refuse(where, "an object expected");
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const ConfigJson& value = it.value();
        const std::string name = where + "." + key;
        const auto m = std::find_if(members.begin(), members.end(),
                                    [&key](const Member<R>& m) { return m.key == key; });
        // Every key must be in the table, so array keys the caller handles must be erased before
        // this call.
        if (m == members.end()) refuse(name, "unknown key");
        std::visit(
            [&](auto R::*field) {
                using T = std::remove_cvref_t<decltype(record.*field)>;
                if constexpr (std::is_same_v<T, int>) {
                    // Integers are accepted within -1073741824..1073741824 and stored as int.
                    record.*field = static_cast<int>(JsonInteger(value, name, -Wide, Wide));
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (!value.is_boolean()) refuse(name, "true or false expected");
                    record.*field = value.get<bool>();
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // Only the type is checked; the text is stored as given, without testing its
                    // digits.
                    if (!value.is_string()) refuse(name, "hex digits expected");
                    record.*field = value.get<std::string>();
                } else {
                    // The remaining alternative is TDateTime, taken as "HH:MM", or as -1 for null.
                    record.*field = JsonToTimeOfDay(value, name);
                }
            },
            m->field);
    }
}

// The items of a JSON array of at most `limit` elements, each with its "key[i]" name.
template <class Take>
void takeArray(const ConfigJson& json, const std::string& key, std::size_t limit, Take take) {
    // A longer array is refused. A shorter one updates only its first elements: a 2-element array
    // over a larger one changes elements 0 and 1 and leaves the rest as they were.
    if (!json.is_array() || json.size() > limit)
        refuse(key, "an array of at most " + std::to_string(limit) + " elements expected");
    for (std::size_t i = 0; i < json.size(); ++i)
        take(i, json[i], key + "[" + std::to_string(i) + "]");
}

// --- bases ---

constexpr Member<TZeredaBase> BaseMembers[] = {
    {"kind", &TZeredaBase::Kind},
    {"memory", &TZeredaBase::Memory},
    {"memory_high", &TZeredaBase::MemoryHigh},
    {"start_address", &TZeredaBase::StartAddress},
    {"date_format", &TZeredaBase::DateFormat},
    {"date_format2", &TZeredaBase::DateFormat2},
    {"record_length", &TZeredaBase::RecordLength},
    {"max_records", &TZeredaBase::MaxRecords},
    {"buffer_address", &TZeredaBase::BufferAddress},
    {"poll_count", &TZeredaBase::PollCount},
    {"period_code", &TZeredaBase::PeriodCode},
    {"adapter_count", &TZeredaBase::AdapterCount},
};

ConfigJson showBase(const TZeredaBase& base) {
    // adapter_bits is added after the table's members, since it is an array of bytes that the
    // table cannot hold.
    ConfigJson json = showRecord<TZeredaBase>(base, BaseMembers);
    json["adapter_bits"] = base.AdapterBits;
    return json;
}

// json is taken by value so that erasing adapter_bits does not touch the caller's document.
void takeBase(TZeredaBase& base, ConfigJson json, const std::string& where) {
    // A non-object is left for takeRecord, which refuses it under the base's name.
    if (json.is_object() && json.contains("adapter_bits")) {
        takeArray(json["adapter_bits"], where + ".adapter_bits", base.AdapterBits.size(),
                  [&base](std::size_t k, const ConfigJson& v, const std::string& name) {
                      // Each byte must be 0..255; elements past the given array keep their values.
                      base.AdapterBits[k] = static_cast<std::uint8_t>(JsonInteger(v, name, 0, 255));
                  });
        // Erased before takeRecord, which would otherwise refuse adapter_bits as an unknown key.
        json.erase("adapter_bits");
    }
    takeRecord<TZeredaBase>(base, json, where, BaseMembers);
}

ConfigJsonField basesField() {
    return {"bases",
            [](const TCustomEprom& e) {
                ConfigJson list = ConfigJson::array();
                for (const TZeredaBase& base : dynamic_cast<const E&>(e).Bases)
                    list.push_back(showBase(base));
                return list;
            },
            [](TCustomEprom& e, const ConfigJson& v) {
                auto& bases = dynamic_cast<E&>(e).Bases;
                // The array may hold fewer bases than the configuration; each item is named
                // "bases[b]" in refusals.
                takeArray(v, "bases", bases.size(),
                          [&bases](std::size_t b, const ConfigJson& item, const std::string& name) {
                              takeBase(bases[b], item, name);
                          });
            }};
}

// --- program ---

constexpr Member<TProgrammDesc> ProgrammMembers[] = {
    {"kind", &TProgrammDesc::Kind},          {"start", &TProgrammDesc::Start},
    {"length", &TProgrammDesc::Length},      {"param1", &TProgrammDesc::Param1},
    {"param2", &TProgrammDesc::Param2},      {"param3", &TProgrammDesc::Param3},
    {"param4", &TProgrammDesc::Param4},      {"param5", &TProgrammDesc::Param5},
    {"main_flag", &TProgrammDesc::MainFlag}, {"flag1", &TProgrammDesc::Flag1},
    {"flag2", &TProgrammDesc::Flag2},        {"flag3", &TProgrammDesc::Flag3},
    {"flag4", &TProgrammDesc::Flag4},        {"code", &TProgrammDesc::Code},
};

ConfigJsonField programmField() {
    return {
        "programm",
        [](const TCustomEprom& e) {
            // The program descriptor is one flat record with no arrays, so its table alone covers
            // it.
            return showRecord<TProgrammDesc>(dynamic_cast<const E&>(e).Programm, ProgrammMembers);
        },
        [](TCustomEprom& e, const ConfigJson& v) {
            takeRecord<TProgrammDesc>(dynamic_cast<E&>(e).Programm, v, "programm", ProgrammMembers);
        }};
}

// --- sender ---

constexpr Member<TZeredaSender> SenderMembers[] = {
    {"mode", &TZeredaSender::Mode},
    {"enabled", &TZeredaSender::Enabled},
    {"param8", &TZeredaSender::Param8},
    {"flag0", &TZeredaSender::Flag0},
    {"code16", &TZeredaSender::Code16},
    {"code20", &TZeredaSender::Code20},
    {"flag6", &TZeredaSender::Flag6},
    {"flag7", &TZeredaSender::Flag7},
    {"param32", &TZeredaSender::Param32},
    {"code36", &TZeredaSender::Code36},
    {"area_start", &TZeredaSender::AreaStart},
    {"area_size", &TZeredaSender::AreaSize},
    {"param48", &TZeredaSender::Param48},
    {"param52", &TZeredaSender::Param52},
};

constexpr Member<TZeredaSenderWindow> WindowMembers[] = {
    {"value1", &TZeredaSenderWindow::Value1},
    {"value2", &TZeredaSenderWindow::Value2},
    {"start_time", &TZeredaSenderWindow::StartTime},
    {"end_time", &TZeredaSenderWindow::EndTime},
};

constexpr Member<TZeredaSenderFrame> FrameMembers[] = {
    {"value1", &TZeredaSenderFrame::Value1}, {"value2", &TZeredaSenderFrame::Value2},
    {"byte4", &TZeredaSenderFrame::Byte4},   {"byte6", &TZeredaSenderFrame::Byte6},
    {"byte5", &TZeredaSenderFrame::Byte5},   {"data", &TZeredaSenderFrame::Data},
    {"data2", &TZeredaSenderFrame::Data2},
};

constexpr Member<TZeredaSenderSlot> SlotMembers[] = {
    {"slot_kind", &TZeredaSenderSlot::SlotKind},
    {"slot_code", &TZeredaSenderSlot::SlotCode},
};

ConfigJson showSender(const TZeredaSender& s) {
    ConfigJson json = showRecord<TZeredaSender>(s, SenderMembers);
    // Windows, lists and slots follow the sender's own members as arrays of records; lists is an
    // array of frame arrays.
    json["windows"] = ConfigJson::array();
    for (const TZeredaSenderWindow& w : s.Windows)
        json["windows"].push_back(showRecord<TZeredaSenderWindow>(w, WindowMembers));
    json["lists"] = ConfigJson::array();
    for (const TZeredaSenderFrames& list : s.Lists) {
        ConfigJson frames = ConfigJson::array();
        for (const TZeredaSenderFrame& f : list)
            frames.push_back(showRecord<TZeredaSenderFrame>(f, FrameMembers));
        json["lists"].push_back(std::move(frames));
    }
    json["slots"] = ConfigJson::array();
    for (const TZeredaSenderSlot& slot : s.Slots)
        json["slots"].push_back(showRecord<TZeredaSenderSlot>(slot, SlotMembers));
    return json;
}

void takeSender(TZeredaSender& s, ConfigJson json) {
    // The nested arrays are taken first and erased from this copy, so the final takeRecord sees
    // only the sender's own keys.
    if (!json.is_object()) refuse("sender", "an object expected");
    if (json.contains("windows")) {
        takeArray(json["windows"], "sender.windows", s.Windows.size(),
                  [&s](std::size_t k, const ConfigJson& v, const std::string& name) {
                      takeRecord<TZeredaSenderWindow>(s.Windows[k], v, name, WindowMembers);
                  });
        json.erase("windows");
    }
    if (json.contains("lists")) {
        takeArray(json["lists"], "sender.lists", s.Lists.size(),
                  [&s](std::size_t i, const ConfigJson& frames, const std::string& name) {
                      TZeredaSenderFrames& list = s.Lists[i];
                      // A given frame list replaces the old one entirely, up to 255 frames; lists
                      // past the array's length keep their frames.
                      list.clear();
                      takeArray(frames, name, 255,
                                [&list](std::size_t, const ConfigJson& v, const std::string& at) {
                                    // Each frame starts default-constructed by emplace_back, so
                                    // keys the JSON leaves out take the frame's defaults rather
                                    // than old values.
                                    takeRecord<TZeredaSenderFrame>(list.emplace_back(), v, at,
                                                                   FrameMembers);
                                });
                  });
        json.erase("lists");
    }
    if (json.contains("slots")) {
        takeArray(json["slots"], "sender.slots", s.Slots.size(),
                  [&s](std::size_t k, const ConfigJson& v, const std::string& name) {
                      takeRecord<TZeredaSenderSlot>(s.Slots[k], v, name, SlotMembers);
                  });
        json.erase("slots");
    }
    takeRecord<TZeredaSender>(s, json, "sender", SenderMembers);
}

ConfigJsonField senderField() {
    return {
        "sender",
        [](const TCustomEprom& e) { return showSender(dynamic_cast<const E&>(e).Sender); },
        [](TCustomEprom& e, const ConfigJson& v) { takeSender(dynamic_cast<E&>(e).Sender, v); }};
}

}  // namespace

std::vector<ConfigJsonField> Zereda44102RCJsonFields() {
    // Starts from the 4410.2 list built with the RC registry, so adapter codes resolve through
    // that registry.
    std::vector<ConfigJsonField> fields = Zereda44102JsonFields(TConcentratorModel::Zereda44102RC);
    // current_base must name one of the bases, 0..TZeredaBase::Count - 1; the other wide integers
    // reach the configuration within 0..2^30.
    const std::vector<ConfigJsonField> own{
        IntegerField<E>("current_base", &E::CurrentBase, 0, TZeredaBase::Count - 1),
        basesField(),
        IntegerField<E>("ram_top", &E::RamTop, 0, Wide),
        IntegerField<E>("eprom_top", &E::EpromTop, 0, Wide),
        IntegerField<E>("flash_top", &E::FlashTop, 0, Wide),
        programmField(),
        IntegerField<E>("line2_index", &E::Line2Index, 0, 255),
        IntegerField<E>("line2_flag", &E::Line2Flag, 0, 255),
        IntegerField<E>("line2_mode", &E::Line2Mode, 0, 255),
        IntegerField<E>("text_flags", &E::TextFlags, 0, 255),
        IntegerField<E>("text_byte1", &E::TextByte1, 0, 255),
        IntegerField<E>("text_byte2", &E::TextByte2, 0, 255),
        IntegerField<E>("text_period1", &E::TextPeriod1, 0, Wide),
        IntegerField<E>("text_period2", &E::TextPeriod2, 0, Wide),
        senderField(),
        IntegerField<E>("watch_dog", &E::WatchDog, 0, 65535),
        BoolField<E>("daily_restart", &E::DailyRestart),
        IntegerField<E>("aux_time", &E::AuxTime, 0, Wide),
        IntegerField<E>("aux_code", &E::AuxCode, 0, 255),
    };
    // The adapters stay last, as in the 4410.2 form.
    fields.insert(fields.end() - 1, own.begin(), own.end());
    return fields;
}

}  // namespace voz::cli
