#include "sim/simulated_concentrator.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <system_error>

#include "config/fe_stream.h"
#include "sim/pseudo_terminal.h"

namespace voz::sim {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Longest request worth waiting for; anything longer without an end is noise.
constexpr std::size_t MaxRequest = 4096;

std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Bytes noise(std::uint32_t count) {
    // Frame starts that lead nowhere, so that receivers must resynchronise.
    static const char pattern[] = {'/', '0', 0x1B, 0x01, 0x7F, '!'};
    Bytes out;
    for (std::uint32_t i = 0; i < count; ++i) out += pattern[i % sizeof pattern];
    return out;
}

}  // namespace

std::optional<RequestScanner::Request> RequestScanner::next() {
    // Try every frame start in order: noise may open a frame that never ends.
    for (std::size_t at = 0; at < buffer_.size(); ++at) {
        if (buffer_[at] == '/') {
            const auto lf = buffer_.find('\n', at);
            if (lf == Bytes::npos) continue;
            auto bodies =
                zereda::asciiFraming().open(std::string_view(buffer_).substr(at, lf + 1 - at));
            if (bodies.empty()) continue;
            buffer_.erase(0, lf + 1);
            return Request{std::move(bodies.front()), false};
        }
        if (buffer_[at] == 0x1B && at + 1 < buffer_.size() && buffer_[at + 1] == 0x01) {
            std::size_t end = 0;
            auto data = zereda::EscapedFraming::decodeAt(buffer_, at, &end);
            if (!data) continue;
            data->pop_back();
            buffer_.erase(0, end);
            return Request{std::move(*data), true};
        }
    }
    if (buffer_.size() > MaxRequest) buffer_.erase(0, buffer_.size() - MaxRequest);
    return std::nullopt;
}

Bytes CorruptConcentratorFrame(Bytes frame, bool escaped) {
    if (!escaped) return AnswerFaults::corrupt(std::move(frame));
    // Change the first data byte: the frame's check then fails. Stay clear of escapes.
    for (std::size_t i = 2; i + 2 < frame.size(); ++i) {
        if (frame[i] == 0x1B) {
            ++i;
            continue;
        }
        if ((frame[i] ^ 0x40) == 0x1B) continue;
        frame[i] = static_cast<char>(frame[i] ^ 0x40);
        return frame;
    }
    return frame;
}

class SimulatedConcentrator::Worker {
  public:
    Worker(ConcentratorConfig config, ConcentratorLineOptions line, FaultOptions faults,
           std::function<void(const std::string&)> log, int masterFd, int wakeFd)
        : behaviour_(std::move(config), [this](zereda::MemoryKind kind,
                                               const Bytes& contents) { dump(kind, contents); }),
          line_(std::move(line)),
          faults_(faults),
          log_(std::move(log)),
          masterFd_(masterFd),
          wakeFd_(wakeFd) {}

    void run() {
        for (;;) {
            release(SteadyClock::now());
            flushOutput();
            pollfd fds[2] = {
                {masterFd_, static_cast<short>(POLLIN | (output_.empty() ? 0 : POLLOUT)), 0},
                {wakeFd_, POLLIN, 0}};
            timespec timeout{};
            const bool timed = !pending_.empty();
            if (timed) {
                const auto wait = std::max(pending_.begin()->first - SteadyClock::now(),
                                           SteadyClock::duration::zero());
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
                timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
            }
            if (ppoll(fds, 2, timed ? &timeout : nullptr, nullptr) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (fds[0].revents & POLLIN) readRequests();
        }
    }

  private:
    void note(const std::string& line) {
        if (log_) log_(line);
    }

    void dump(zereda::MemoryKind kind, const Bytes& contents) {
        if (line_.dumpFolder.empty()) return;
        std::string name(zereda::MemoryName(kind));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string error;
        if (!WriteFileAtomically(line_.dumpFolder + "/" + name + ".bin", contents, error))
            note("dump failed: " + error);
    }

    void readRequests() {
        char buf[4096];
        const ssize_t n = read(masterFd_, buf, sizeof buf);
        if (n <= 0) return;
        scanner_.put(Bytes(buf, static_cast<std::size_t>(n)));
        const auto now = SteadyClock::now();
        while (auto request = scanner_.next()) {
            note("request " + toHex(request->body, " "));
            auto body = behaviour_.answer(request->body, wallClockMs());
            if (!body) continue;
            const AnswerFate fate = faults_.next();
            if (fate.dropped) {
                note("dropped " + toHex(*body, " "));
                continue;
            }
            const zereda::Framing& framing =
                request->escaped ? static_cast<const zereda::Framing&>(escapedAnswers_)
                                 : zereda::asciiFraming();
            Bytes frame = framing.seal(*body);
            if (fate.corrupted)
                frame = CorruptConcentratorFrame(std::move(frame), request->escaped);
            note((fate.corrupted ? "corrupted " : "answer ") + toHex(*body, " "));
            auto due = now + std::chrono::milliseconds(line_.answerDelayMs + fate.extraDelayMs);
            if (line_.paceBaud != 0) {
                const std::size_t lineBytes = framing.seal(request->body).size() + frame.size();
                due += std::chrono::microseconds(lineBytes * 10'000'000ull / line_.paceBaud);
            }
            pending_.emplace(due, noise(line_.noiseBytes) + frame);
        }
    }

    void release(SteadyClock::time_point now) {
        while (!pending_.empty() && pending_.begin()->first <= now) {
            output_ += pending_.begin()->second;
            pending_.erase(pending_.begin());
        }
    }

    void flushOutput() {
        while (!output_.empty()) {
            const ssize_t n = write(masterFd_, output_.data(), output_.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno != EAGAIN) output_.clear();
                return;
            }
            output_.erase(0, static_cast<std::size_t>(n));
        }
    }

    ConcentratorBehaviour behaviour_;
    ConcentratorLineOptions line_;
    AnswerFaults faults_;
    std::function<void(const std::string&)> log_;
    int masterFd_, wakeFd_;
    RequestScanner scanner_;
    // Answers in escaped framing send runs of zeros compressed, as the device does.
    zereda::EscapedFraming escapedAnswers_{true};
    std::multimap<SteadyClock::time_point, Bytes> pending_;
    Bytes output_;
};

SimulatedConcentrator::SimulatedConcentrator(ConcentratorConfig config,
                                             ConcentratorLineOptions line, FaultOptions faults,
                                             std::function<void(const std::string&)> log) {
    std::unique_ptr<Worker> worker;
    try {
        const PseudoTerminal pty = OpenPseudoTerminal();
        masterFd_ = pty.masterFd;
        slaveFd_ = pty.slaveFd;
        slavePath_ = pty.slavePath;
        wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wakeFd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
        worker = std::make_unique<Worker>(std::move(config), std::move(line), faults,
                                          std::move(log), masterFd_, wakeFd_);
    } catch (...) {
        for (int fd : {wakeFd_, slaveFd_, masterFd_})
            if (fd >= 0) close(fd);
        throw;
    }
    thread_ = std::jthread([worker = std::move(worker)] { worker->run(); });
}

SimulatedConcentrator::~SimulatedConcentrator() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wakeFd_, &one, sizeof one);
    thread_.join();
    for (int fd : {wakeFd_, slaveFd_, masterFd_})
        if (fd >= 0) close(fd);
}

}  // namespace voz::sim
