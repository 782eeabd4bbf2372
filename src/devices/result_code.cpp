/*
 * Builds the whole result table once, as a static array on the first call, in the header's printed
 * order. It is handed out as a span that stays valid for the rest of the program.
 */
#include "devices/result_code.h"

#include <array>

namespace voz {

std::span<const TResultCode> ResultTable() {
    using namespace results;
    // Fewer than 30 entries would still compile and leave default rows (code 3, no text) at the
    // end; more would not compile.
    static const std::array<TResultCode, 30> table{
        Ok,
        Error,
        NoAnswer,
        InProgress,
        ChannelInitError,
        Interrupted,
        ModemCommand,
        IdentificationError,
        BadDateTime,
        BadInputParameters,
        BadValueFormat,
        RxOverflow,
        ChecksumError,
        NoRecord,
        CannotNow,
        HardwareFault,
        ExecutionError,
        BadDeviceNumber,
        UnknownPacket,
        RecordChecksumError,
        BadCommand,
        BadMeterType,
        TariffMismatch,
        UnknownCommand,
        BadCommandParameters,
        WrongMode,
        NoData,
        NoAdapterAnswer,
        CannotNow,
        HardwareFault,
    };
    return table;
}

}  // namespace voz
