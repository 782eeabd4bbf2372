#include "port/win32_serial_backend.h"

#include <cstring>
#include <mutex>

#include "base/win32_error_text.h"
#include "base/win32_text.h"
#include "port/device_control_block.h"

namespace voz {

namespace {

constexpr DWORD QueueSize = 5000;
constexpr DWORD WatchedEvents =
    EV_RXCHAR | EV_TXEMPTY | EV_CTS | EV_DSR | EV_RLSD | EV_ERR | EV_RING;
constexpr DWORD ModemLineEvents = EV_CTS | EV_DSR | EV_RLSD | EV_RING;
// Events after which the port reads the line state again.
constexpr DWORD LineEvents = ModemLineEvents | EV_ERR;
// A driver ends a write by its own time-outs; this only guards against one that never does.
constexpr DWORD WriteGuardMs = 2000;
constexpr DWORD PollIntervalMs = 1;

static_assert(sizeof(DCB) == sizeof(TDCB), "TDCB mirrors the Win32 DCB");

// Opens are serialised across the process, so two ports never race for one device.
std::mutex& openMutex() {
    static std::mutex mutex;
    return mutex;
}

HANDLE manualResetEvent() {
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

// Waits for an overlapped call that reported ERROR_IO_PENDING; the bytes it moved.
std::optional<DWORD> finish(HANDLE handle, OVERLAPPED& block, BOOL started) {
    DWORD moved = 0;
    if (!started && GetLastError() != ERROR_IO_PENDING) return std::nullopt;
    if (!GetOverlappedResult(handle, &block, &moved, TRUE)) return std::nullopt;
    return moved;
}

}  // namespace

std::string win32DevicePath(const std::string& portName) {
    if (portName.starts_with("\\\\")) return portName;
    return "\\\\.\\" + portName;
}

PortError portErrorFromWin32(unsigned long code) {
    if (code == ERROR_SUCCESS) return {};
    return {static_cast<int>(code), win32ErrorText(code)};
}

Win32SerialBackend::Win32SerialBackend() : wakeEvent_(manualResetEvent()) {
    waitBlock_.hEvent = manualResetEvent();
    readBlock_.hEvent = manualResetEvent();
    writeBlock_.hEvent = manualResetEvent();
}

Win32SerialBackend::~Win32SerialBackend() {
    close();
    for (HANDLE event : {wakeEvent_, waitBlock_.hEvent, readBlock_.hEvent, writeBlock_.hEvent})
        if (event != nullptr) CloseHandle(event);
}

PortError Win32SerialBackend::open(const std::string& portName) {
    for (HANDLE event : {wakeEvent_, waitBlock_.hEvent, readBlock_.hEvent, writeBlock_.hEvent}) {
        if (event == nullptr) return portErrorFromWin32(ERROR_NOT_ENOUGH_MEMORY);
        ResetEvent(event);
    }
    if (handle_ != INVALID_HANDLE_VALUE) return portErrorFromWin32(ERROR_BUSY);
    const std::wstring path = wideFromUtf8(win32DevicePath(portName));
    HANDLE handle = INVALID_HANDLE_VALUE;
    {
        std::lock_guard lock(openMutex());
        handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (handle == INVALID_HANDLE_VALUE) return portErrorFromWin32(GetLastError());
    // A file or another device opens too; only a serial driver has a control block.
    DCB probe{};
    probe.DCBlength = sizeof probe;
    // A port without modem lines (a virtual one) is watched for data and errors only: some
    // drivers fail every line-event wait on such a port.
    DWORD lines = 0;
    const DWORD watched =
        GetCommModemStatus(handle, &lines) ? WatchedEvents : WatchedEvents & ~ModemLineEvents;
    if (!GetCommState(handle, &probe) || !SetupComm(handle, QueueSize, QueueSize) ||
        !SetCommMask(handle, watched)) {
        const DWORD reason = GetLastError();
        CloseHandle(handle);
        return portErrorFromWin32(reason);
    }
    handle_ = handle;
    waitPending_ = false;
    return {};
}

PortError Win32SerialBackend::applySettings(const TPortSettings& settings) {
    const TDCB block = toDeviceControlBlock(settings);
    DCB dcb{};
    std::memcpy(&dcb, &block, sizeof dcb);
    if (!SetCommState(handle_, &dcb)) return portErrorFromWin32(GetLastError());
    const SerialTimeouts t = serialTimeouts(settings);
    COMMTIMEOUTS timeouts{t.readInterval, t.readTotalMultiplier, t.readTotalConstant,
                          t.writeTotalMultiplier, t.writeTotalConstant};
    if (!SetCommTimeouts(handle_, &timeouts)) return portErrorFromWin32(GetLastError());
    return {};
}

std::optional<Win32SerialBackend::QueueState> Win32SerialBackend::clearErrors() {
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(handle_, &errors, &status)) return std::nullopt;
    return QueueState{errors, status.cbInQue};
}

unsigned Win32SerialBackend::failedWait() {
    // With AbortOnError a line error fails the wait until it is cleared. Some drivers fail
    // every wait on a port without modem lines (wine on a pseudo-terminal): such a port is
    // polled, once a millisecond. A device that is gone ends the reader.
    const std::optional<QueueState> state = clearErrors();
    if (!state) return line_event::HangUp;
    if (state->errors != 0) return line_event::ModemLines;
    if (state->queued > 0) return line_event::Data;
    Sleep(PollIntervalMs);
    return 0;
}

unsigned Win32SerialBackend::eventsOf(DWORD mask) {
    unsigned events = 0;
    if (mask & LineEvents) events |= line_event::ModemLines;
    // Line errors are cleared so that the driver goes on; bytes already queued are reported
    // even without EV_RXCHAR, since a driver raises it only for bytes that come later.
    const std::optional<QueueState> state = clearErrors();
    if (!state) return events | line_event::HangUp;
    if ((mask & EV_RXCHAR) || state->queued > 0) events |= line_event::Data;
    return events;
}

unsigned Win32SerialBackend::waitEvent() {
    if (!waitPending_) {
        eventMask_ = 0;
        ResetEvent(waitBlock_.hEvent);
        if (WaitCommEvent(handle_, &eventMask_, &waitBlock_)) return eventsOf(eventMask_);
        if (GetLastError() != ERROR_IO_PENDING) return failedWait();
        waitPending_ = true;
    }
    const HANDLE events[2] = {waitBlock_.hEvent, wakeEvent_};
    const DWORD woken = WaitForMultipleObjects(2, events, FALSE, INFINITE);
    if (woken == WAIT_OBJECT_0 + 1) {
        // The line wait stays pending for the next call.
        ResetEvent(wakeEvent_);
        return line_event::WakeUp;
    }
    if (woken != WAIT_OBJECT_0) return line_event::HangUp;
    waitPending_ = false;
    DWORD ignored = 0;
    if (!GetOverlappedResult(handle_, &waitBlock_, &ignored, FALSE)) return failedWait();
    return eventsOf(eventMask_);
}

void Win32SerialBackend::wakeUp() {
    SetEvent(wakeEvent_);
}

std::size_t Win32SerialBackend::bytesQueued() {
    const std::optional<QueueState> state = clearErrors();
    return state ? state->queued : 0;
}

Bytes Win32SerialBackend::read(std::size_t count) {
    Bytes data(count, '\0');
    DWORD got = 0;
    ResetEvent(readBlock_.hEvent);
    const BOOL done = ReadFile(handle_, data.data(), static_cast<DWORD>(count), &got, &readBlock_);
    data.resize(finish(handle_, readBlock_, done).value_or(0));
    return data;
}

bool Win32SerialBackend::write(const Bytes& data, std::uint32_t timeoutMs) {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    DWORD sent = 0;
    ResetEvent(writeBlock_.hEvent);
    if (!WriteFile(handle_, data.data(), static_cast<DWORD>(data.size()), &sent, &writeBlock_)) {
        if (GetLastError() != ERROR_IO_PENDING) return false;
        if (WaitForSingleObject(writeBlock_.hEvent, timeoutMs + WriteGuardMs) != WAIT_OBJECT_0)
            CancelIoEx(handle_, &writeBlock_);
        if (!GetOverlappedResult(handle_, &writeBlock_, &sent, TRUE)) return false;
    }
    return sent == data.size();
}

std::optional<ModemLines> Win32SerialBackend::modemLines() {
    DWORD bits = 0;
    if (!GetCommModemStatus(handle_, &bits)) return std::nullopt;
    return ModemLines{(bits & MS_CTS_ON) != 0, (bits & MS_DSR_ON) != 0, (bits & MS_RING_ON) != 0,
                      (bits & MS_RLSD_ON) != 0};
}

void Win32SerialBackend::flush() {
    if (handle_ != INVALID_HANDLE_VALUE) FlushFileBuffers(handle_);
}

void Win32SerialBackend::cancelWait() {
    if (!waitPending_) return;
    // The block must not be reused before the driver has let go of it.
    CancelIoEx(handle_, &waitBlock_);
    DWORD ignored = 0;
    GetOverlappedResult(handle_, &waitBlock_, &ignored, TRUE);
    waitPending_ = false;
}

bool Win32SerialBackend::close() {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    cancelWait();
    const bool ok = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
}

std::unique_ptr<SerialBackend> makeSystemSerialBackend() {
    return std::make_unique<Win32SerialBackend>();
}

}  // namespace voz
