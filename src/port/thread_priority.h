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

// Gives the calling thread the nice value nearest to `priority`. Raising needs privileges;
// without them the thread keeps its priority.
void applyThreadPriority(TThreadPriority priority);

}  // namespace voz
