#pragma once

#include "base/signal.h"

namespace voz {

// Who is talking on a shared serial line. Parties that send requests and wait for their
// answers (the modem engine, a concentrator) claim the line for an operation and release it
// when it ends, so that no two exchanges interleave; the others watch OnChange to close
// their own actions meanwhile. Listeners that only watch the traffic need no claim.
class LineUse {
  public:
    using Party = const void*;

    // False, leaving the holder as it is, when another party holds the line.
    bool Claim(Party party);
    // Only the holder releases; anybody else's release is ignored.
    void Release(Party party);
    Party Holder() const { return holder_; }
    bool HeldByOther(Party party) const { return holder_ != nullptr && holder_ != party; }

    Signal<> OnChange;

  private:
    Party holder_ = nullptr;
};

}  // namespace voz
