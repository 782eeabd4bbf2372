/*
 * Implements a serial port over a SerialBackend. Open applies settings, notifies links and starts
 * one reader; Close stops that reader before closing the device. The reader runs on a pool worker
 * or its own thread and shares a ReaderRun with the port: the stop flag, its thread id and a
 * finished flag. It waits for backend events, reads the queued bytes and delivers data and line
 * changes under the listener lock. A reader stopped from inside its own listener is kept as an
 * orphan that the destructor waits for.
 */
#include "port/port.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <optional>

#include "port/port_link.h"
#include "port/reader_mode.h"
#include "port/system_thread_pool.h"

namespace voz {

namespace {

constexpr int StopAttempts = 6;
constexpr auto StopAttemptWait = std::chrono::milliseconds(600);

}  // namespace

std::uint32_t perByteTimeMs(std::int32_t baudRate) {
    if (baudRate <= 0) return 1;
    // Ten bits per byte: 10000 / rate ms, plus 0.5, rounded by lrint; 2400 baud gives 4.17 + 0.5 =
    // 4.67, so 5.
    const long rounded = std::lrint(10000.0 / baudRate + 0.5);
    return rounded > 1 ? static_cast<std::uint32_t>(rounded) : 1u;
}

// Shared through shared_ptr, so a detached reader can still finish with it after stopReader has
// returned.
struct TPort::ReaderRun {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::thread::id worker;  // set when the reader starts
    bool finished = false;

    bool runsOn(std::thread::id thread) {
        std::lock_guard lock(mutex);
        return worker == thread;
    }
    void waitUntilFinished() {
        std::unique_lock lock(mutex);
        finishedChanged.wait(lock, [&] { return finished; });
    }
};

TPort::TPort() : TPort(makeSystemSerialBackend(), SystemClock::instance()) {}

TPort::TPort(std::unique_ptr<SerialBackend> backend, Clock& clock)
    : backend_(std::move(backend)), clock_(clock) {}

TPort::~TPort() {
    Close();
    // A reader that closed its own port may still be returning from its listener.
    std::shared_ptr<ReaderRun> orphan;
    {
        std::lock_guard lock(orphanMutex_);
        orphan = orphan_;
    }
    // A destructor running on that reader's own thread does not wait, since it would wait for
    // itself.
    if (orphan && !orphan->runsOn(std::this_thread::get_id())) orphan->waitUntilFinished();
}

void TPort::setActive(bool on) {
    if (on) {
        Open();
    } else {
        Close();
    }
}

std::string TPort::OpenFailureText() const {
    return "Порт " + settings_.PortName() + " не открыт: " + lastError_.text;
}

bool TPort::Open() {
    // Reopening closes first, so links see DoClose before DoOpen.
    if (active_) Close();
    lastError_ = backend_->open(settings_.PortName());
    if (lastError_.failed()) return false;
    lastError_ = backend_->applySettings(settings_);
    if (lastError_.failed()) {
        backend_->close();
        // The device is closed again before returning, so a port whose settings were refused is
        // never left open.
        lastError_.text = "settings refused: " + lastError_.text;
        return false;
    }
    byteTimeMs_ = perByteTimeMs(settings_.BaudRate());
    appliedDtr_ = settings_.DTRControl() == TDTRControl::DTR_ENABLE;
    // active_ is set before links get DoOpen and before the reader starts, since startReader
    // returns at once on an inactive port.
    active_ = true;
    notifyPortLinks([this](TPortLink& link) { link.DoOpen(*this); });
    startReader();
    return true;
}

bool TPort::Close() {
    // A Close called again during a close (for example from a link's DoClose) returns false
    // instead of running twice.
    if (closing_.exchange(true)) return false;
    bool result = true;
    if (active_.exchange(false)) {
        // The reader ends before the descriptor goes, so it never waits on a reused one.
        stopReader();
        result = backend_->close();
    }
    // Runs even when the port was not active.
    notifyPortLinks([this](TPortLink& link) { link.DoClose(*this); });
    closing_ = false;
    return result;
}

void TPort::SendData(const Bytes& AData) {
    if (!AData.empty()) {
        const std::uint32_t pause = settings_.LinePause();
        const std::int64_t last = lastReceptionMs_.load();
        if (pause > 0 && last >= 0) {
            const auto now = static_cast<std::int64_t>(clock_.nowMs());
            // Uses the absolute difference, so a clock that went back still yields a non-negative
            // elapsed time.
            const std::uint64_t elapsed = static_cast<std::uint64_t>(std::llabs(now - last));
            // Waits out the rest of the line pause: a 50 ms pause with a reception 20 ms ago
            // sleeps 30 ms.
            if (pause > elapsed) clock_.sleepMs(pause - static_cast<std::uint32_t>(elapsed));
        }
        if (active_) {
            // The write limit is the per-byte time times the length, capped at the largest uint32.
            const std::uint64_t limit = std::uint64_t{byteTimeMs_} * AData.size();
            backend_->write(AData, static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                       limit, std::numeric_limits<std::uint32_t>::max())));
        }
    }
    TCustomPort::SendData(AData);
}

void TPort::Flush() {
    if (active_) backend_->flush();
}

TPortStatus TPort::Status() const {
    std::lock_guard lock(statusMutex_);
    return status_;
}

void TPort::ReceiveData(const Bytes& AData) {
    // Stamped before the listeners run, so a reply sent from a listener already sees this
    // reception.
    lastReceptionMs_ = static_cast<std::int64_t>(clock_.nowMs());
    TCustomPort::ReceiveData(AData);
}

void TPort::startReader() {
    // Does nothing when the port is closed or a reader already exists.
    if (!active_ || reader_) return;
    auto run = std::make_shared<ReaderRun>();
    reader_ = run;
    // Records its thread id first, so that stopReader can tell whether it is called from the
    // reader itself.
    const auto body = [this, run](std::optional<TThreadPriority> priority) {
        {
            std::lock_guard lock(run->mutex);
            run->worker = std::this_thread::get_id();
        }
        if (priority) applyThreadPriority(*priority);
        ReaderLoop(*run);
        std::lock_guard lock(run->mutex);
        run->finished = true;
        run->finishedChanged.notify_all();
    };
    // Pool workers keep the pool's priority and do not read the lines up front.
    poolReader_ = readerUsesThreadPool() && runOnSystemThreadPool([body] { body(std::nullopt); });
    if (poolReader_) return;
    readLineStatus();
    // The first line reading happens on the opening thread before the thread starts.
    readerThread_ = std::thread(body, priority_);
}

void TPort::stopReader() {
    if (!reader_) return;
    const std::shared_ptr<ReaderRun> run = std::move(reader_);
    reader_.reset();
    run->stop = true;
    // Wakes a reader blocked in lockUnless so that it sees stop and gives up its delivery.
    listenerLock().wakeWaiters();
    if (run->runsOn(std::this_thread::get_id())) {
        // Closed from one of its own listeners: the loop ends when the listener returns.
        {
            std::lock_guard lock(orphanMutex_);
            orphan_ = run;
        }
        // The thread cannot be joined from itself; detaching it leaves the orphan for the
        // destructor to wait on.
        if (readerThread_.joinable()) readerThread_.detach();
        return;
    }
    bool finished = false;
    // Up to 6 wake-ups, 600 ms apart (about 3.6 s), to pull the reader out of waitEvent.
    for (int attempt = 0; attempt < StopAttempts && !finished; ++attempt) {
        backend_->wakeUp();
        std::unique_lock lock(run->mutex);
        finished =
            run->finishedChanged.wait_for(lock, StopAttemptWait, [&] { return run->finished; });
    }
    // On timeout poolReader_ stays set; the wait below still blocks until the reader finishes.
    if (finished) poolReader_ = false;
    // A thread cannot be killed safely: a reader still inside a listener is waited for.
    if (readerThread_.joinable()) {
        readerThread_.join();
    } else {
        run->waitUntilFinished();
    }
}

void TPort::ReaderLoop(ReaderRun& run) {
    // Listeners are called under the links lock. A reader waiting for it gives up when a
    // stop is requested meanwhile: the thread stopping it may be inside a notification.
    const auto deliver = [&](const auto& notify) {
        // Skips the delivery when a stop arrives while waiting for the lock; on success the guard
        // below takes over the unlock.
        if (!listenerLock().lockUnless(&run.stop)) return;
        std::lock_guard lock(listenerLock(), std::adopt_lock);
        // Checked again after taking the lock, because the stop may have come in between.
        if (!run.stop) notify();
    };
    while (!run.stop) {
        const unsigned events = backend_->waitEvent();
        // A stop that arrived during the wait drops that event's data and line changes.
        if (run.stop) break;
        if (events & line_event::ModemLines) deliver([this] { readLineStatus(); });
        if (events & line_event::Data) {
            // One read of exactly what is queued; later bytes raise their own event.
            const std::size_t queued = backend_->bytesQueued();
            const Bytes data = queued > 0 ? backend_->read(queued) : Bytes();
            if (!data.empty()) deliver([&] { ReceiveData(data); });
        }
        // A hang-up ends the loop after that event's data has been delivered.
        if (events & line_event::HangUp) break;
    }
}

void TPort::readLineStatus() {
    const std::optional<ModemLines> lines = backend_->modemLines();
    TPortStatus before;
    TPortStatus after;
    {
        std::lock_guard lock(statusMutex_);
        before = status_;
        // When the lines cannot be read the old line values stay, but DTR is still refreshed from
        // the last open.
        if (lines) {
            status_.CTS = lines->cts;
            status_.DSR = lines->dsr;
            status_.Ring = lines->ring;
            status_.RLSD = lines->rlsd;
        }
        status_.DTR = appliedDtr_;
        after = status_;
    }
    // Listeners hear only real changes, and only outside statusMutex_, so they may call Status().
    if (after == before) return;
    std::lock_guard lock(listenerLock());
    // OnChangeStatus runs before the links, under the listener lock.
    if (OnChangeStatus) OnChangeStatus(*this, after);
    notifyPortLinks([&](TPortLink& link) { link.DoChangeStatus(*this, after); });
}

}  // namespace voz
