#pragma once

namespace voz {

enum class TThreadPriority {
    tpIdle,
    tpLowest,
    tpLower,
    tpNormal,
    tpHigher,
    tpHighest,
    tpTimeCritical
};

// Gives the calling thread `priority`: on Windows the thread priority of that name, on Linux
// the nearest nice value. Raising needs privileges; without them the thread keeps its
// priority.
void applyThreadPriority(TThreadPriority priority);

}  // namespace voz
