#pragma once

namespace voz::cli {

// A serving command ends on SIGINT or SIGTERM. Call before any thread starts, so that every
// thread inherits the blocked mask; a shell starts background jobs with SIGINT ignored, which
// would otherwise discard it before the wait.
void BlockStopSignals();
// Returns when one of them arrives.
void WaitForStopSignal();

}  // namespace voz::cli
