/*
 * Asks for a network number limited by its kind and remembers the answer.
 */
#include "terminal/net_num_form.h"

#include <algorithm>

#include "terminal/test_frames.h"

namespace voz {

// The last value is clamped to this kind's range before it is offered, since it may come from a
// kind with a larger maximum.
int TNetNumForm::AskNetNumber(int kind) {
    const int max = MaxNetNumber(kind);
    const auto number = ui_.askLimitedNumber(
        {std::string(Caption), std::string(), std::clamp(lastValue_, 0, max), 0, max});
    if (!number) return -1;
    lastValue_ = std::clamp(*number, 0, max);
    return lastValue_;
}

}  // namespace voz
