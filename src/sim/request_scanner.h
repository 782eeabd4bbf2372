#pragma once

#include <optional>

#include "base/bytes.h"

namespace voz::sim {

// Splits what arrives on the line into request bodies, in either framing, skipping noise.
class RequestScanner {
  public:
    struct Request {
        Bytes body;
        bool escaped = false;
    };
    void put(const Bytes& chunk) { buffer_ += chunk; }
    // The next complete request, if any.
    std::optional<Request> next();

  private:
    Bytes buffer_;
};

}  // namespace voz::sim
