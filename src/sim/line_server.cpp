/*
 * Runs the master end of a pseudo-terminal on a background thread. Loop reads chunks, hands each
 * one and the current time to the handler, queues the returned outputs by due time, and writes
 * them once they fall due. The constructor opens the terminal and an eventfd and closes whatever
 * it opened if any step throws. The destructor signals the eventfd so the loop returns, joins the
 * thread, then closes the descriptors. ScheduleAnswer turns one fault fate into an optional
 * output, and LineNoise builds filler bytes.
 */
#include "sim/line_server.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <system_error>

#include "sim/pseudo_terminal.h"

namespace voz::sim {

class LineServer::Loop {
  public:
    Loop(Handler handler, int masterFd, int wakeFd)
        : handler_(std::move(handler)), masterFd_(masterFd), wakeFd_(wakeFd) {}

    // Each turn first moves due outputs into the write buffer and writes as much as the line
    // takes. Poll then waits only for input, for room to write while output remains, for the wake
    // signal, or until the earliest pending due time.
    void run() {
        for (;;) {
            release(Clock::now());
            flushOutput();
            pollfd fds[2] = {
                {masterFd_, static_cast<short>(POLLIN | (output_.empty() ? 0 : POLLOUT)), 0},
                {wakeFd_, POLLIN, 0}};
            const auto deadline =
                pending_.empty() ? std::nullopt : std::optional(pending_.begin()->first);
            // A poll interrupted by a signal is retried; any other poll failure ends the thread.
            if (PollUntil(fds, 2, deadline) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Any event on the wake descriptor ends the loop, even while output is still pending.
            if (fds[1].revents) return;
            if (fds[0].revents & POLLIN) readChunk();
        }
    }

  private:
    void readChunk() {
        char buf[4096];
        const ssize_t n = read(masterFd_, buf, sizeof buf);
        // End of file and read errors are ignored, and the loop simply polls again.
        if (n <= 0) return;
        for (Output& out : handler_(Bytes(buf, static_cast<std::size_t>(n)), Clock::now()))
            pending_.emplace(out.due, std::move(out.bytes));
    }

    void release(Clock::time_point now) {
        // pending_ is ordered by due time, so only its front needs checking; outputs due at the
        // same time are appended in the order they were queued.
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
                // On EAGAIN the unwritten rest stays for a later turn, when poll reports POLLOUT;
                // any other write error discards all buffered output.
                if (errno != EAGAIN) output_.clear();
                return;
            }
            // A short write drops only the bytes that went out and tries again with the rest.
            output_.erase(0, static_cast<std::size_t>(n));
        }
    }

    Handler handler_;
    int masterFd_, wakeFd_;
    // Equal times keep their order.
    std::multimap<Clock::time_point, Bytes> pending_;
    Bytes output_;
};

LineServer::LineServer(Handler handler) {
    // The descriptors start at -1, so the catch closes only those opened before the failure.
    std::unique_ptr<Loop> loop;
    try {
        const PseudoTerminal pty = OpenPseudoTerminal();
        masterFd_ = pty.masterFd;
        slaveFd_ = pty.slaveFd;
        slavePath_ = pty.slavePath;
        wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wakeFd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
        loop = std::make_unique<Loop>(std::move(handler), masterFd_, wakeFd_);
    } catch (...) {
        for (int fd : {wakeFd_, slaveFd_, masterFd_})
            if (fd >= 0) close(fd);
        throw;
    }
    // The lambda owns the loop, so the loop lives exactly as long as the thread that runs it.
    thread_ = std::jthread([loop = std::move(loop)] { loop->run(); });
}

LineServer::~LineServer() {
    const std::uint64_t one = 1;
    // The write's result is ignored, and join waits until the loop has seen the wake event.
    [[maybe_unused]] const ssize_t n = write(wakeFd_, &one, sizeof one);
    thread_.join();
    for (int fd : {wakeFd_, slaveFd_, masterFd_})
        if (fd >= 0) close(fd);
}

std::optional<LineServer::Output> ScheduleAnswer(AnswerFaults& faults, Bytes frame,
                                                 const std::function<Bytes(Bytes)>& corrupt,
                                                 LineServer::Clock::time_point due,
                                                 const std::string& shown, const LineLog& log) {
    // Each call uses up one fate, even when the answer is dropped. For example, due T with
    // extraDelayMs 50 gives an output due at T plus 50 ms.
    const AnswerFate fate = faults.next();
    if (fate.dropped) {
        if (log) log("dropped " + shown);
        return std::nullopt;
    }
    if (fate.corrupted) frame = corrupt(std::move(frame));
    if (log) log((fate.corrupted ? "corrupted " : "answer ") + shown);
    return LineServer::Output{due + std::chrono::milliseconds(fate.extraDelayMs), std::move(frame)};
}

Bytes LineNoise(std::uint32_t count) {
    // A count of 8 gives the six pattern bytes, then '/' and '0' again.
    static const char pattern[] = {'/', '0', 0x1B, 0x01, 0x7F, '!'};
    Bytes out;
    for (std::uint32_t i = 0; i < count; ++i) out += pattern[i % sizeof pattern];
    return out;
}

}  // namespace voz::sim
