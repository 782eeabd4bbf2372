/*
 * Runs a simulated radio modem on its own thread behind a pseudo-terminal. The constructor opens
 * the terminal, an eventfd used to stop the thread and, when it can, an inotify watch on the slave
 * device, then hands every descriptor to a Worker that only the thread uses. Each loop turn moves
 * answers whose time has come into the output buffer, writes what the line allows, then polls the
 * master, the wake descriptor and the watch until the next deadline. Requests are decoded byte by
 * byte by the ASCII codec, answered by the behaviour, passed through the fault options and queued
 * by due time. The destructor signals the eventfd, joins the thread and only then closes the
 * descriptors.
 */
#include "sim/simulated_modem.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "modem/protocol_ascii.h"
#include "port/linux_baud_rate.h"
#include "sim/pseudo_terminal.h"

namespace voz::sim {

namespace {

using Clock = std::chrono::steady_clock;

// Builds the exception from the current errno, so it has to be called right after the failing
// call, before anything else can change errno.
[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Returns non-negative results unchanged, so a descriptor can be checked and assigned in one
// expression.
int checked(int result, const char* what) {
    if (result < 0) throwErrno(what);
    return result;
}

}  // namespace

// Everything the reader thread owns.
class SimulatedModem::Worker {
  public:
    // byteTime_ is the time for one 10-bit byte: at 9600 baud, 10 s / 9600 is about 1.04 ms. A
    // baud of 0 is treated as 1, so the division is never by zero.
    Worker(ModemConfig modem, LineOptions line, FaultOptions faults, SimEventSink events,
           int masterFd, int slaveFd, int watchFd, int wakeFd)
        : behaviour_(std::move(modem)),
          line_(line),
          faults_(faults),
          events_(std::move(events)),
          masterFd_(masterFd),
          slaveFd_(slaveFd),
          watchFd_(watchFd),
          wakeFd_(wakeFd),
          byteTime_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(10)) /
                    std::max(line.baud, 1u)) {}

    // Due answers are queued before writing, so an answer that has just come due goes out in the
    // same turn. The deadline is taken after both steps, so it covers only what is still waiting.
    // The loop ends when the wake descriptor fires or poll fails with anything other than EINTR.
    void run() {
        for (;;) {
            const Clock::time_point now = Clock::now();
            releaseDueAnswers(now);
            writeOutput(now);

            // POLLOUT is requested only after a write hit EAGAIN; otherwise a writable master
            // would wake the loop at once on every turn.
            pollfd fds[3] = {
                {masterFd_, static_cast<short>(POLLIN | (writeBlocked_ ? POLLOUT : 0)), 0},
                {wakeFd_, POLLIN, 0},
                {watchFd_, POLLIN, 0},
            };
            const std::optional<Clock::time_point> deadline = nextDeadline();
            if (PollUntil(fds, 3, deadline) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Any event on the wake descriptor ends the thread; the destructor writes to it before
            // joining.
            if (fds[1].revents) return;
            if (fds[2].revents & POLLIN) readWatch();
            // Readiness clears the block, and writeOutput on the next turn resumes sending.
            if (fds[0].revents & POLLOUT) writeBlocked_ = false;
            if (fds[0].revents & POLLIN) readRequests();
        }
    }

  private:
    void emit(SimEvent::Kind kind, Bytes data = {}, unsigned lineSpeed = 0) {
        if (events_) events_(SimEvent{kind, std::move(data), lineSpeed});
    }

    // Without a watch, clients cannot be counted, so one is always assumed to be present.
    bool clientPresent() const { return watchFd_ < 0 || clients_ > 0; }

    // Each inotify record is a header followed by event->len bytes of name, so pos steps over
    // both. A record with IN_OPEN counts as an open even if close bits are also set. The count
    // never goes below zero, and only the close that brings it to zero drops input and unsent
    // output and resets the codec. The worker's own slaveFd_ was opened before the watch was
    // added, so it is not counted.
    void readWatch() {
        alignas(inotify_event) char buf[4096];
        const ssize_t n = read(watchFd_, buf, sizeof buf);
        for (ssize_t pos = 0; pos < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buf + pos);
            pos += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_OPEN) {
                ++clients_;
                emit(SimEvent::Kind::ClientOpened);
            } else if ((event->mask & IN_CLOSE) && clients_ > 0 && --clients_ == 0) {
                // Nobody listens: what was on its way is lost, as on a real line.
                tcflush(slaveFd_, TCIFLUSH);
                output_.clear();
                codec_.Reset();
                emit(SimEvent::Kind::ClientClosed);
            }
        }
    }

    // A failed or empty read is ignored. The chunk is compared with the speed set on the master
    // when it was read. A chunk at the wrong speed resets the codec, which also discards any frame
    // already half received. All answers to frames completed in one chunk are timed from the same
    // moment.
    void readRequests() {
        char buf[4096];
        const ssize_t n = read(masterFd_, buf, sizeof buf);
        if (n <= 0) return;
        const Bytes chunk(buf, static_cast<std::size_t>(n));
        const unsigned speed = customBaudRate(masterFd_).value_or(0);
        if (speed != line_.baud) {
            // At another speed the modem hears only noise.
            codec_.Reset();
            emit(SimEvent::Kind::Ignored, chunk, speed);
            return;
        }
        const Clock::time_point now = Clock::now();
        for (char c : chunk) {
            codec_.PutByte(static_cast<std::uint8_t>(c));
            // rx::Held marks that the codec holds a complete request frame, and TakeAnswer hands
            // its payload over.
            if (!(codec_.RxState & rx::Held)) continue;
            const Bytes request = codec_.TakeAnswer();
            emit(SimEvent::Kind::Request, request);
            for (Reply& reply : behaviour_.answer(request)) schedule(now, std::move(reply));
        }
    }

    // One fate is drawn per reply, so faults count replies, not requests. A dropped reply is only
    // reported. Any other reply is due delayMs plus the fault's extra delay after the request
    // ended: 50 ms plus 20 ms extra gives 70 ms.
    void schedule(Clock::time_point requestEnd, Reply reply) {
        const AnswerFate fate = faults_.next();
        if (fate.dropped) {
            emit(SimEvent::Kind::Dropped, reply.payload);
            return;
        }
        const auto due = requestEnd + std::chrono::milliseconds(reply.delayMs + fate.extraDelayMs);
        pending_.emplace(due, Pending{std::move(reply.payload), fate.corrupted});
    }

    // Takes answers off pending_ earliest first, for as long as they are due. Frames are encoded
    // only here, at release time. With no client present, the answer is reported lost and nothing
    // is written.
    void releaseDueAnswers(Clock::time_point now) {
        while (!pending_.empty() && pending_.begin()->first <= now) {
            Pending answer = std::move(pending_.begin()->second);
            pending_.erase(pending_.begin());
            if (!clientPresent()) {
                emit(SimEvent::Kind::Lost, answer.payload);
                continue;
            }
            const Bytes frame = codec_.Encode(answer.payload);
            if (answer.corrupted) {
                output_ += AnswerFaults::corrupt(frame);
                emit(SimEvent::Kind::Corrupted, answer.payload);
            } else {
                output_ += frame;
                emit(SimEvent::Kind::Answer, answer.payload);
            }
        }
    }

    // Without pacing, writes as much as the master accepts in one call. With pacing, writes one
    // byte at a time and returns until lineFreeAt_ is reached. EAGAIN sets writeBlocked_ and keeps
    // the data.
    void writeOutput(Clock::time_point now) {
        while (!output_.empty() && !writeBlocked_) {
            if (line_.pace && now < lineFreeAt_) return;
            const std::size_t size = line_.pace ? 1 : output_.size();
            const ssize_t n = write(masterFd_, output_.data(), size);
            if (n < 0) {
                if (errno == EINTR) continue;
                writeBlocked_ = errno == EAGAIN;
                if (!writeBlocked_) output_.clear();  // the line is gone
                return;
            }
            output_.erase(0, static_cast<std::size_t>(n));
            if (line_.pace) {
                // While the line streams, keep an absolute schedule so the thread's late
                // wake-ups do not add up; an idle line starts counting from now.
                const bool streaming = now < lineFreeAt_ + byteTime_;
                // Example with 1 ms bytes: the line was free at T and the thread wakes at T+0.3
                // ms, so streaming holds and the next byte is due at T+1 ms, not T+1.3 ms. A
                // wake-up at T+5 ms counts from then instead, giving T+6 ms.
                lineFreeAt_ = (streaming ? lineFreeAt_ : now) + byteTime_ * n;
            }
        }
    }

    // The result is the earlier of the first pending due time and, when paced output can be
    // written, the moment the line frees up; it is empty when neither applies.
    std::optional<Clock::time_point> nextDeadline() const {
        std::optional<Clock::time_point> deadline;
        if (!pending_.empty()) deadline = pending_.begin()->first;
        if (line_.pace && !output_.empty() && !writeBlocked_)
            deadline = deadline ? std::min(*deadline, lineFreeAt_) : lineFreeAt_;
        return deadline;
    }

    // An answer waiting for its due time. corrupted is decided when the answer is scheduled and
    // applied when it is released.
    struct Pending {
        Bytes payload;
        bool corrupted;
    };

    ModemBehaviour behaviour_;
    LineOptions line_;
    AnswerFaults faults_;
    SimEventSink events_;
    int masterFd_, slaveFd_, watchFd_, wakeFd_;
    Clock::duration byteTime_;

    // codec_ both assembles incoming requests and encodes outgoing answers. A client closing or a
    // chunk at the wrong line speed resets it.
    TProtocol_Ascii codec_;
    std::multimap<Clock::time_point, Pending> pending_;  // equal times keep their order
    Bytes output_;
    bool writeBlocked_ = false;
    Clock::time_point lineFreeAt_{};
    int clients_ = 0;
};

// Descriptors are stored in members as soon as they open, so a throw at any step closes exactly
// those opened so far; the rest are still -1. A failed inotify watch is not an error and leaves
// watchFd_ at -1.
SimulatedModem::SimulatedModem(ModemConfig modem, LineOptions line, FaultOptions faults,
                               SimEventSink events) {
    std::unique_ptr<Worker> worker;
    try {
        const PseudoTerminal pty = OpenPseudoTerminal();
        masterFd_ = pty.masterFd;
        slaveFd_ = pty.slaveFd;
        slavePath_ = pty.slavePath;
        const char* name = slavePath_.c_str();
        wakeFd_ = checked(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd");
        // Without a watch every answer is sent as if somebody listened.
        watchFd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watchFd_ >= 0 && inotify_add_watch(watchFd_, name, IN_OPEN | IN_CLOSE) < 0) {
            close(watchFd_);
            watchFd_ = -1;
        }
        worker = std::make_unique<Worker>(std::move(modem), line, faults, std::move(events),
                                          masterFd_, slaveFd_, watchFd_, wakeFd_);
    } catch (...) {
        closeAll();
        throw;
    }
    // The thread starts only once the Worker is fully built, and it takes ownership of the Worker,
    // so no other code touches it.
    thread_ = std::jthread([worker = std::move(worker)] { worker->run(); });
}

void SimulatedModem::closeAll() {
    for (int fd : {watchFd_, wakeFd_, slaveFd_, masterFd_})
        if (fd >= 0) close(fd);
}

// The join comes before closeAll, so the thread never polls or writes on a closed descriptor.
SimulatedModem::~SimulatedModem() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wakeFd_, &one, sizeof one);
    thread_.join();
    closeAll();
}

}  // namespace voz::sim
