/*
 * Opens and drives a Linux serial device through termios. open maps a port name to a device path
 * and opens it non-blocking under a process-wide lock. It then claims the device exclusively and
 * starts the modem-line watcher, which signals its own eventfd. applySettings converts the
 * settings to termios, sets a custom baud rate when needed, then sets DTR and RTS. waitEvent polls
 * the device and both eventfds together. write waits for room with poll until its deadline, and
 * close stops the watcher before the descriptor goes.
 */
#include "port/posix_serial_backend.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <mutex>

#include "port/linux_baud_rate.h"
#include "port/termios_settings.h"

namespace voz {

namespace {

// Opens are serialised across the process, so two ports never race for one device.
std::mutex& openMutex() {
    static std::mutex mutex;
    return mutex;
}

// Repeats the call while it fails with EINTR. Any other result, success or failure, is returned as
// it is, with errno left for the caller.
template <class Call>
auto retryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

// Requires more than three characters, so a bare "COM" is not treated as a COM name.
bool startsWithCom(const std::string& name) {
    return name.size() > 3 && std::toupper(static_cast<unsigned char>(name[0])) == 'C' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'O' &&
           std::toupper(static_cast<unsigned char>(name[2])) == 'M';
}

// TIOCMBIS raises the given modem line and TIOCMBIC lowers it; the ioctl result is ignored.
void setModemLine(int fd, int line, bool on) {
    ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line);
}

}  // namespace

std::string posixDevicePath(const std::string& portName) {
    if (portName.starts_with('/')) return portName;
    if (startsWithCom(portName)) {
        unsigned number = 0;
        bool digits = true;
        // A non-digit, or a number that has already reached 100000, ends the loop with digits
        // false, so an overlong number cannot overflow and gets no ttyS path.
        for (std::size_t i = 3; i < portName.size() && digits; ++i) {
            const char c = portName[i];
            digits = std::isdigit(static_cast<unsigned char>(c)) && number < 100000;
            number = number * 10 + static_cast<unsigned>(c - '0');
        }
        // For example, COM1 gives /dev/ttyS0 and COM12 gives /dev/ttyS11, while COM0 and COMx fall
        // through to /dev/COM0 and /dev/COMx.
        if (digits && number >= 1) return "/dev/ttyS" + std::to_string(number - 1);
    }
    return "/dev/" + portName;
}

PosixSerialBackend::PosixSerialBackend()
    : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      linesFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // The failure is only recorded here; every later open reports it.
    if (wakeFd_ < 0 || linesFd_ < 0) setupErrno_ = errno;
}

PosixSerialBackend::~PosixSerialBackend() {
    close();
    if (wakeFd_ >= 0) ::close(wakeFd_);
    if (linesFd_ >= 0) ::close(linesFd_);
}

PortError PosixSerialBackend::open(const std::string& portName) {
    if (setupErrno_ != 0) return portErrorFromErrno(setupErrno_);
    // A backend holds one device at a time, so opening again while one is held reports busy.
    if (fd_ >= 0) return portErrorFromErrno(EBUSY);
    const std::string path = posixDevicePath(portName);
    std::lock_guard lock(openMutex());
    // Only the open call itself is retried on EINTR; any other failure is reported with its errno.
    const int fd = retryOnInterrupt(
        [&] { return ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0) return portErrorFromErrno(errno);
    // tcgetattr fails on anything that is not a terminal, typically with ENOTTY, which
    // portErrorFromErrno reports as "not a serial device".
    termios probe{};
    // The lock refuses a second open by anyone, also by root, whom TIOCEXCL lets through.
    if (tcgetattr(fd, &probe) != 0 || ioctl(fd, TIOCEXCL) != 0 ||
        retryOnInterrupt([&] { return flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        // errno is saved before close() can overwrite it.
        const int reason = errno;
        ::close(fd);
        return portErrorFromErrno(reason);
    }
    // Stored only after every check has passed, so a failed open leaves the backend closed.
    fd_ = fd;
    // Events left from the previous session must not end the first wait.
    eventfd_t stale = 0;
    eventfd_read(wakeFd_, &stale);
    eventfd_read(linesFd_, &stale);
    // The watcher's callback only bumps linesFd_, which makes the reader's poll return with
    // ModemLines.
    linesWatcher_.start(fd_, [this] { eventfd_write(linesFd_, 1); });
    return {};
}

PortError PosixSerialBackend::applySettings(const TPortSettings& settings) {
    if (fd_ < 0) return portErrorFromErrno(EBADF);
    termios current{};
    if (tcgetattr(fd_, &current) != 0) return portErrorFromErrno(errno);
    // toTermios gets the device's current attributes to build on.
    const TermiosSettings wanted = toTermios(settings, current);
    if (retryOnInterrupt([&] { return tcsetattr(fd_, TCSANOW, &wanted.tio); }) != 0)
        return portErrorFromErrno(errno);
    // A rate that termios cannot express is set afterwards. When errno is 0, EINVAL is reported
    // instead, so the result still counts as failed.
    if (!wanted.standardBaudRate && !setCustomBaudRate(fd_, wanted.baudRate))
        return portErrorFromErrno(errno != 0 ? errno : EINVAL);
    // The modem lines are set last, and their ioctl results are ignored, so they never make
    // applySettings fail.
    applyLineControl(settings);
    return {};
}

void PosixSerialBackend::applyLineControl(const TPortSettings& settings) {
    // Linux has no DTR handshake; keeping DTR raised is the closest.
    setModemLine(fd_, TIOCM_DTR, settings.DTRControl() != TDTRControl::DTR_DISABLE);
    const TRTSControl rts = settings.RTSControl();
    // RTS_TOGGLE asks the driver for RS-485 mode; the ioctl result is ignored.
    if (rts == TRTSControl::RTS_TOGGLE) {
        // RTS up only while sending: the driver's RS-485 mode, where it has one.
        serial_rs485 rs485{};
        rs485.flags = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
        ioctl(fd_, TIOCSRS485, &rs485);
    } else if (rts != TRTSControl::RTS_HANDHSAKE) {
        // Every other setting except RTS_HANDHSAKE drives RTS directly; RTS_HANDHSAKE leaves the
        // line untouched here.
        setModemLine(fd_, TIOCM_RTS, rts == TRTSControl::RTS_ENABLE);
    }
}

unsigned PosixSerialBackend::waitEvent() {
    // The indexes below depend on this order: 0 is the device, 1 the wake-up eventfd and 2 the
    // line-change eventfd.
    pollfd fds[3] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}, {linesFd_, POLLIN, 0}};
    // The wait has no timeout; a poll failure other than EINTR is reported as HangUp.
    if (retryOnInterrupt([&] { return poll(fds, 3, -1); }) < 0) return line_event::HangUp;
    unsigned events = 0;
    eventfd_t count = 0;
    if (fds[1].revents & POLLIN) {
        // Reading resets the eventfd counter to zero, so several wakeUp calls made before this
        // poll end only this one wait.
        eventfd_read(wakeFd_, &count);
        events |= line_event::WakeUp;
    }
    if (fds[2].revents & POLLIN) {
        eventfd_read(linesFd_, &count);
        events |= line_event::ModemLines;
    }
    if (fds[0].revents & POLLIN) events |= line_event::Data;
    // Data and HangUp can be reported together, so bytes that arrived before a hang-up can still
    // be read.
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) events |= line_event::HangUp;
    return events;
}

void PosixSerialBackend::wakeUp() {
    eventfd_write(wakeFd_, 1);
}

std::size_t PosixSerialBackend::bytesQueued() {
    int queued = 0;
    // A failed ioctl or a negative count is treated as nothing queued.
    if (ioctl(fd_, FIONREAD, &queued) != 0 || queued < 0) return 0;
    return static_cast<std::size_t>(queued);
}

Bytes PosixSerialBackend::read(std::size_t count) {
    // The buffer is sized to count and then shrunk to what arrived. On the non-blocking device a
    // drained read returns -1 with EAGAIN, which ends the loop.
    Bytes data(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n =
            retryOnInterrupt([&] { return ::read(fd_, data.data() + got, count - got); });
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    return data;
}

bool PosixSerialBackend::write(const Bytes& data, std::uint32_t timeoutMs) {
    if (fd_ < 0) return false;
    using Clock = std::chrono::steady_clock;
    // The deadline covers the whole write, not each chunk. With timeoutMs 0, the write fails at
    // the first full buffer.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n =
            retryOnInterrupt([&] { return ::write(fd_, data.data() + sent, data.size() - sent); });
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        // A return of 0 is handled like EAGAIN and falls through to the wait.
        if (n < 0 && errno != EAGAIN) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd out{fd_, POLLOUT, 0};
        // A poll timeout (0) or a poll failure ends the write as failed; bytes already sent stay
        // sent.
        if (retryOnInterrupt([&] { return poll(&out, 1, static_cast<int>(left)); }) <= 0)
            return false;
        if (out.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
    }
    return true;
}

std::optional<ModemLines> PosixSerialBackend::modemLines() {
    int bits = 0;
    // TIOCM_CAR is the carrier-detect line, stored as rlsd.
    if (ioctl(fd_, TIOCMGET, &bits) != 0) return std::nullopt;
    return ModemLines{(bits & TIOCM_CTS) != 0, (bits & TIOCM_DSR) != 0, (bits & TIOCM_RNG) != 0,
                      (bits & TIOCM_CAR) != 0};
}

void PosixSerialBackend::flush() {
    if (fd_ >= 0) retryOnInterrupt([&] { return tcdrain(fd_); });
}

bool PosixSerialBackend::close() {
    // Closing a backend that is already closed succeeds, so the destructor can call close() again.
    if (fd_ < 0) return true;
    // The watcher waits on the descriptor, so it ends first.
    linesWatcher_.stop();
    // close() is not retried: the descriptor is gone even when it reports EINTR.
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
}

std::unique_ptr<SerialBackend> makeSystemSerialBackend() {
    return std::make_unique<PosixSerialBackend>();
}

}  // namespace voz
