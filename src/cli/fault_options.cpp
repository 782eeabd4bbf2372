/*
 * Registers the simulator's fault options on a command, each bound to a field of
 * sim::FaultOptions, with probabilities limited to 0 to 1. ApplyBareDelay reads the parsed values,
 * so it belongs after parsing. It turns a lone --delay-ms into a delay of every answer.
 */
#include "cli/fault_options.h"

#include <CLI/CLI.hpp>

namespace voz::cli {

void AddFaultOptions(CLI::App& cmd, sim::FaultOptions& faults) {
    cmd.add_option("--drop-every", faults.drop.every, "drop every Nth answer");
    cmd.add_option("--drop-probability", faults.drop.probability, "drop answers at random")
        ->check(CLI::Range(0.0, 1.0));
    cmd.add_option("--corrupt-every", faults.corrupt.every,
                   "send every Nth answer with a wrong checksum");
    cmd.add_option("--corrupt-probability", faults.corrupt.probability, "corrupt answers at random")
        ->check(CLI::Range(0.0, 1.0));
    cmd.add_option("--delay-ms", faults.delayMs,
                   "hold answers back this long (every answer unless --delay-every or "
                   "--delay-probability narrows it)");
    cmd.add_option("--delay-every", faults.delay.every, "delay every Nth answer");
    cmd.add_option("--delay-probability", faults.delay.probability, "delay answers at random")
        ->check(CLI::Range(0.0, 1.0));
    // capture_default_str shows the seed's starting value in the help text.
    cmd.add_option("--seed", faults.seed, "seed of the random faults")->capture_default_str();
}

void ApplyBareDelay(sim::FaultOptions& faults) {
    // This applies only when a delay is given and neither --delay-every nor --delay-probability is
    // set. For example, "--delay-ms 200" alone sets every to 1, while adding "--delay-every 3"
    // leaves it as given.
    if (faults.delayMs != 0 && faults.delay.every == 0 && faults.delay.probability == 0)
        faults.delay.every = 1;
}

}  // namespace voz::cli
