#include "sim/answer_faults.h"

namespace voz::sim {

AnswerFaults::AnswerFaults(FaultOptions options) : options_(options), random_(options.seed) {}

bool AnswerFaults::strikes(const FaultRule& rule) {
    const bool counted = rule.every != 0 && count_ % rule.every == 0;
    // Always draw, so that one rule's outcome does not shift the others' random sequence.
    const double draw = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return counted || draw < rule.probability;
}

AnswerFate AnswerFaults::next() {
    ++count_;
    AnswerFate fate;
    fate.dropped = strikes(options_.drop);
    fate.corrupted = strikes(options_.corrupt) && !fate.dropped;
    if (strikes(options_.delay)) fate.extraDelayMs = options_.delayMs;
    return fate;
}

Bytes AnswerFaults::corrupt(Bytes frame) {
    // "/" digits "!" C1 C2 CR LF: C2 sits three bytes from the end.
    if (frame.size() < 3) return frame;
    char& digit = frame[frame.size() - 3];
    digit = digit == '0' ? '1' : '0';
    return frame;
}

}  // namespace voz::sim
