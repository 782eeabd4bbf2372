#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/bytes.h"
#include "sim/answer_faults.h"

namespace voz::sim {

// The far end of a new pseudo-terminal, served by its own thread: every chunk read from the
// line goes to the handler, and what the handler answers is written when it falls due. The
// destructor stops the thread; the handler runs on it alone.
class LineServer {
  public:
    using Clock = std::chrono::steady_clock;
    struct Output {
        Clock::time_point due;
        Bytes bytes;
    };
    using Handler = std::function<std::vector<Output>(const Bytes& chunk, Clock::time_point now)>;

    // Throws std::system_error when no pseudo-terminal can be made.
    explicit LineServer(Handler handler);
    ~LineServer();
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    const std::string& slavePath() const { return slavePath_; }

  private:
    class Loop;

    std::string slavePath_;
    int masterFd_ = -1;
    int slaveFd_ = -1;
    int wakeFd_ = -1;
    std::jthread thread_;
};

using LineLog = std::function<void(const std::string&)>;

// Sends an answer frame the way the next fate of `faults` decides, logging it by `shown`:
// none when it is dropped; otherwise the frame (through `corrupt` when struck) due at `due`
// plus the fate's delay.
std::optional<LineServer::Output> ScheduleAnswer(AnswerFaults& faults, Bytes frame,
                                                 const std::function<Bytes(Bytes)>& corrupt,
                                                 LineServer::Clock::time_point due,
                                                 const std::string& shown, const LineLog& log);

// Frame starts that lead nowhere, so that receivers must resynchronise.
Bytes LineNoise(std::uint32_t count);

}  // namespace voz::sim
