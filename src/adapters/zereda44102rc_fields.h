#pragma once

#include <cstddef>
#include <span>

#include "adapters/config_field.h"

namespace voz {

// The field table of the 4410.2RC image, in its documented order. The adapter checksum's
// entry keeps its documented offset; the checksum lies right after the last descriptor.
std::span<const TConfigField> Zereda44102RCFields();

// Field indices of Zereda44102RCFields.
enum Zereda44102RCField : std::size_t {
    rfSerialNumber = 0,
    rfNetNumber = 1,
    rfRamTop = 2,
    rfEpromTop = 3,
    rfFlashTop = 4,
    rfBaseCount = 5,
    rfAux = 6,
    rfSpeed = 7,
    rfDealer = 8,
    rfAdapterCount = 9,
    rfChecksum1 = 10,
    rfScheduleTime = 11,
    rfAdapterCode = 12,
    rfAdapterAddress = 13,
    rfAdapterChannel = 14,
    rfAdapterBaud = 15,
    rfAdapterTimeout = 16,
    rfAdapterAttempts = 17,
    rfAdapterSettings = 18,
    rfAdapterRequestMask = 19,
    rfAdapterSelection = 20,
    rfChecksum2 = 21,
    rfPassword = 22,
    rfSwitchTime = 23,
    rfClockCorrection = 24,
    rfBaseKind = 25,
    rfBaseMemory = 26,
    rfBaseStartAddress = 27,
    rfBaseDateFormat = 28,
    rfBaseRecordLength = 29,
    rfBaseMaxRecords = 30,
    rfBaseBufferAddress = 31,
    rfBasePollCount = 32,
    rfBasePeriodCode = 33,
    rfBaseAdapterCount = 34,
    rfBaseAdapterBits = 35,
    rfBaseChecksum = 36,
    rfChecksum3 = 37,
    rfWatchDog = 38,
    rfDailyRestart = 39,
};

}  // namespace voz
