#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "adapters/adapters_eprom.h"
#include "adapters/zereda_base.h"
#include "devices/data_block.h"
#include "devices/result_code.h"

namespace voz {

// The kinds of archive (base) of the radio-channel concentrator.
enum TBaseKind : int { bkUnused = 0, bkPeriodic = 1, bkEvents = 2, bkJournal = 3, bkArchive = 4 };

namespace records {
inline const TResultCode BadBaseKind{8, "неверный тип базы"};
inline const TResultCode BadCheck{201, "некорректная КС записи"};
inline const TResultCode BadDate{202, "некорректная дата записи"};
inline const TResultCode DateNotFromYear{202, "дата должна начинаться с года"};
inline const TResultCode BadLength{203, "некорректная длина записи"};
// The values of the one block of an event record and of a journal record.
inline constexpr std::size_t EventValues = 20;
inline constexpr std::size_t JournalValues = 9;
}  // namespace records

// A record of the 4410.2 concentrator (hex text) decoded with the adapters of `config`. Result
// receives the outcome: none for a text of the wrong length; a record without blocks for a
// wrong check byte or date. With `evenWithBadCheck` a record whose check byte is wrong is
// decoded all the same (its result still says so), for a view that shows its values marked.
std::unique_ptr<TZeredaRecord> DecodeZereda44102Record(std::string_view HexText,
                                                       const TAdaptersEprom& config,
                                                       TResultCode& Result,
                                                       bool evenWithBadCheck = false);

// A record of a radio-channel concentrator's base, decoded the same way by the base's kind.
std::unique_ptr<TZeredaRecord> DecodeBaseRecord(std::string_view HexText, const TZeredaBase& base,
                                                const TAdaptersEprom& config, TResultCode& Result,
                                                bool evenWithBadCheck = false);

}  // namespace voz
