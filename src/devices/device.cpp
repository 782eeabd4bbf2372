/*
 * Implements the request engine. ExecuteRequest marks the device busy, and runRequest makes
 * attempts up to Transactions. Each attempt clears the reception state, builds and sends a packet,
 * then waits in slices until DoReceiveData reports a recognised answer, a cancel arrives or the
 * deadline passes. The reader and the loop thread share rxBuffer_, answer_, answerSet_ and result_
 * under mutex_. Result code 3 is treated as still waiting, and any other code set during reception
 * ends the wait. TDevice adds action text and progress callbacks on top of the retry and result
 * reports.
 */
#include "devices/device.h"

#include <algorithm>

#include "port/custom_port.h"

namespace voz {

TCustomDevice::TCustomDevice(EventLoop& loop)
    : loop_(loop), realClock_(dynamic_cast<SystemClock*>(&loop.clock()) != nullptr) {}

TCustomDevice::~TCustomDevice() {
    Cancel();
    {
        std::unique_lock lock(mutex_);
        // Waiting when this same thread runs the request would never end, so a destructor called
        // from inside the request skips the wait.
        if (busy_.load() && runner_ != std::this_thread::get_id())
            idle_.wait(lock, [this] { return !busy_.load(); });
    }
    setPort(nullptr);
}

void TCustomDevice::DoReceiveData(const Bytes& AData) {
    // Data is ignored unless a request is running and not cancelled.
    if (AData.empty() || cancelled_.load() || !busy_.load()) return;
    std::lock_guard lock(mutex_);
    if (result_.Code != 3) return;
    rxBuffer_ += AData;
    // Past RxLimit (5000 bytes) the buffer is not examined further, but the overflow result still
    // ends the wait below.
    if (rxBuffer_.size() > RxLimit)
        result_ = results::RxOverflow;
    else
        RecogniseAnswer(rxBuffer_);
    // RecogniseAnswer signals a complete answer by moving the result away from code 3. The answer
    // is then extracted and the waiter woken while the lock is still held.
    if (result_.Code != 3) {
        answer_ = ExtractAnswer(rxBuffer_);
        answerSet_ = true;
        signalled_.notify_all();
    }
}

void TCustomDevice::DoSendData(const Bytes&) {}

void TCustomDevice::ReadBlock(std::uint32_t, std::uint32_t, std::string& Data, std::uint8_t) {
    Data.clear();
}

void TCustomDevice::WriteBlock(std::uint32_t, const std::string&, std::uint8_t, std::uint32_t) {}

Bytes TCustomDevice::BuildPacket(const std::string& Data) {
    return Data;
}

bool TCustomDevice::BeforeExecute(std::uint8_t Try) {
    if (cancelled_.load()) return false;
    if (OnBeforeExecute) return OnBeforeExecute(*this, Try);
    return true;
}

void TCustomDevice::DoRepeat(std::uint8_t) {}

std::string TCustomDevice::ExtractAnswer(const Bytes&) {
    return {};
}

bool TCustomDevice::RecogniseAnswer(Bytes&) {
    return false;
}

int TCustomDevice::ShowResult(const std::string& Caption, const std::string& Text,
                              std::initializer_list<std::int32_t> IgnoredCodes,
                              UiServices::Buttons Flags) {
    const TResultCode r = Result();
    if (r.Text.empty() || Ui == nullptr ||
        std::find(IgnoredCodes.begin(), IgnoredCodes.end(), r.Code) != IgnoredCodes.end())
        return -1;
    return static_cast<int>(
        Ui->messageBox(Caption, r.Text + "\r" + Text, UiServices::MessageKind::Information, Flags));
}

void TCustomDevice::SetResult(std::int32_t Code, const std::string& Text) {
    std::lock_guard lock(mutex_);
    result_ = {Code, Text};
}

TResultCode TCustomDevice::Result() const {
    std::lock_guard lock(mutex_);
    return result_;
}

Bytes TCustomDevice::RxBuffer() const {
    std::lock_guard lock(mutex_);
    return rxBuffer_;
}

std::string TCustomDevice::Answer() const {
    std::lock_guard lock(mutex_);
    return answer_;
}

std::uint8_t TCustomDevice::TimeOut() const {
    // Rounds up and caps at 255: 1500 ms gives 2, and 300000 ms gives 255.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>((TimeOutMs + 999) / 1000, 255));
}

void TCustomDevice::Cancel() {
    // Sets the flag, the result and the event, then notifies under the lock, so a waiter in
    // waitSignals cannot miss the wakeup between its predicate check and its wait.
    cancelled_.store(true);
    {
        std::lock_guard lock(mutex_);
        result_ = results::Interrupted;
    }
    cancelEvent_.set();
    std::lock_guard lock(mutex_);
    signalled_.notify_all();
}

void TCustomDevice::sendToPort(const Bytes& data) {
    if (TCustomPort* port = Port()) port->SendData(data);
}

void TCustomDevice::flushPort() {
    if (TCustomPort* port = Port()) port->Flush();
}

void TCustomDevice::pause(std::uint32_t ms) {
    loop_.clock().sleepMs(ms);
}

TCustomDevice::Signal TCustomDevice::pollSignals() {
    std::lock_guard lock(mutex_);
    // A delivered answer wins over a cancel set at the same time.
    if (answerSet_) return Signal::Answer;
    if (cancelEvent_.isSet() || (ExtraHandle != nullptr && ExtraHandle->isSet()))
        return Signal::Cancel;
    return Signal::None;
}

TCustomDevice::Signal TCustomDevice::waitSignals(std::uint32_t ms) {
    if (realClock_) {
        std::unique_lock lock(mutex_);
        // ExtraHandle is not in the predicate, so it is only seen when the slice ends.
        signalled_.wait_for(lock, std::chrono::milliseconds(ms),
                            [this] { return answerSet_ || cancelEvent_.isSet(); });
    } else {
        loop_.clock().sleepMs(ms);
    }
    return pollSignals();
}

TResultCode TCustomDevice::ExecuteRequest(const std::string& Data, std::uint32_t TimeFactor,
                                          std::uint32_t Transactions) {
    {
        std::lock_guard lock(mutex_);
        // Only a busy device that is not cancelled refuses the call.
        if (busy_.load() && !cancelled_.load()) return result_;
        result_ = results::InProgress;
        busy_.store(true);
        runner_ = std::this_thread::get_id();
    }
    try {
        runRequest(Data, TimeFactor, Transactions);
    } catch (...) {
        std::lock_guard lock(mutex_);
        result_ = results::InProgress;
    }
    // Flags are cleared and idle_ notified under the lock, so a waiting destructor sees busy_
    // false.
    std::lock_guard lock(mutex_);
    const TResultCode outcome = result_;
    cancelled_.store(false);
    busy_.store(false);
    runner_ = {};
    idle_.notify_all();
    return outcome;
}

void TCustomDevice::runRequest(const std::string& Data, std::uint32_t TimeFactor,
                               std::uint32_t Transactions) {
    // Each request starts with the cancel state cleared, so a Cancel made before it started does
    // not carry over.
    cancelEvent_.reset();
    cancelled_.store(false);
    std::uint32_t tryNo = 0;
    bool done = false;
    for (;;) {
        // The deadline applies per attempt: TimeFactor 2 with TimeOutMs 5000 gives 10000 ms.
        WaitMs = TimeFactor * TimeOutMs;
        if (tryNo > 0) DoRepeat(static_cast<std::uint8_t>(tryNo));
        TResultCode lastResult;
        {
            std::lock_guard lock(mutex_);
            // The previous attempt's result is kept for ExternalWaitProc2.
            lastResult = result_;
            result_ = results::InProgress;
        }
        done = false;
        // When BeforeExecute refuses, the attempt still counts, but nothing is sent and the result
        // stays InProgress.
        if (BeforeExecute(static_cast<std::uint8_t>(tryNo))) {
            {
                // Cleared before sending, so bytes from an earlier attempt cannot join this
                // answer.
                std::lock_guard lock(mutex_);
                rxBuffer_.clear();
                answer_.clear();
                answerSet_ = false;
            }
            packet_ = BuildPacket(Data);
            sendToPort(packet_);
            if (OnSendPacket) OnSendPacket(*this, packet_, Data);
            if (cancelled_.load()) {
                SetResult(results::Interrupted);
            } else if (StopAfterSend) {
                SetResult(results::Ok);
                break;
            } else {
                const std::uint64_t start = loop_.clock().nowMs();
                for (;;) {
                    loop_.processPendingEvents();
                    const std::uint64_t elapsed = loop_.clock().nowMs() - start;
                    Signal signal = pollSignals();
                    // Waits at most one slice and never past the deadline: WaitMs 250 gives slices
                    // of 100, 100 and 50.
                    if (signal == Signal::None && elapsed < WaitMs)
                        signal = waitSignals(static_cast<std::uint32_t>(
                            std::min<std::uint64_t>(WaitSliceMs, WaitMs - elapsed)));
                    if (signal == Signal::Answer) {
                        Bytes rx;
                        std::string answer;
                        {
                            std::lock_guard lock(mutex_);
                            // Only a result still at code 3 becomes Ok; a code RecogniseAnswer
                            // chose, or the overflow, is kept.
                            if (result_.Code == 3) result_ = results::Ok;
                            rx = rxBuffer_;
                            answer = answer_;
                        }
                        if (OnReceivePacket) OnReceivePacket(*this, rx, answer);
                        done = true;
                    } else if (signal == Signal::Cancel) {
                        SetResult(results::Interrupted);
                        cancelled_.store(true);
                        done = true;
                    }
                    // Called on every slice, including the one that ends the wait.
                    if (ExternalWaitProc2) {
                        const std::uint64_t now = loop_.clock().nowMs() - start;
                        TExtWaitProcParams params;
                        params.TotalMs = WaitMs;
                        params.LeftMs =
                            now >= WaitMs ? 0 : static_cast<std::uint32_t>(WaitMs - now);
                        params.Transactions = Transactions;
                        params.TryNumber = tryNo;
                        params.Packet = packet_;
                        params.Answer = Answer();
                        params.CancelHandle = &cancelEvent_;
                        params.LastResult = lastResult;
                        ExternalWaitProc2(*this, params);
                    }
                    if (done) break;
                    if (ExternalWaitProc) ExternalWaitProc(*this, 0, 0);
                    if (loop_.clock().nowMs() - start >= WaitMs) {
                        // A hook may have cancelled on the last slice.
                        if (pollSignals() == Signal::Cancel) {
                            SetResult(results::Interrupted);
                            cancelled_.store(true);
                            done = true;
                        }
                        break;
                    }
                }
                // The deadline passed with neither an answer nor a cancel.
                if (!done) SetResult(results::NoAnswer);
            }
        }
        ++tryNo;
        // Retries only after a missing answer or a skipped attempt. A recognised answer, a cancel
        // or result code 6 ends the request. The count is checked after the attempt, so
        // Transactions 0 still makes one attempt.
        if (done || cancelled_.load() || Result().Code == 6 || tryNo >= Transactions) break;
    }
}

void TCustomDevice::ReadBlocks(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                               std::uint8_t Memory) {
    Data.clear();
    std::uint32_t position = Address;
    while (Count > 0) {
        // Count 70 with BlockSize 32 reads 32, 32 and 6 bytes; on failure, Data keeps the blocks
        // read before it.
        const std::uint32_t n = std::min<std::uint32_t>(Count, BlockSize);
        std::string piece;
        ReadBlock(position, n, piece, Memory);
        if (Result().Code != 0) break;
        Data += piece;
        Count -= n;
        position += n;
    }
}

void TCustomDevice::WriteBlocks(std::uint32_t Address, const std::string& HexData,
                                std::uint8_t Memory, std::uint32_t Count) {
    std::uint32_t position = Address;
    while (Count > 0) {
        // Each block is also capped at 255 bytes.
        const std::uint32_t n = std::min<std::uint32_t>({Count, BlockSize, 255u});
        // Two hex characters per byte; once past the end of HexData, the block gets empty text.
        const std::size_t from = 2u * (position - Address);
        WriteBlock(position, from < HexData.size() ? HexData.substr(from, 2u * n) : std::string(),
                   Memory, n);
        Count -= n;
        if (Result().Code != 0) break;
        position += n;
    }
}

void TDevice::DoRepeat(std::uint8_t Try) {
    // Reports each retry with the current action text and the attempt number.
    DetailInfo(TDeviceDetailMode::dmRepeat, ActionText, Try);
}

void TDevice::DoAction(std::uint8_t Code, const std::string& Text, int Size, std::uint8_t Type) {
    ActionText = Text;
    if (OnAction) OnAction(*this, Code, Text, Size, Type);
}

void TDevice::DetailStart() {
    DetailInfo(TDeviceDetailMode::dmStart, ActionText, 0);
}

void TDevice::BeginAction(const std::string& Text) {
    ActionText = Text;
    DetailStart();
}

void TDevice::DetailDone() {
    const TResultCode r = Result();
    // Code 0 counts as success, and the result text goes with either report.
    DetailInfo(r.Code == 0 ? TDeviceDetailMode::dmDoneOK : TDeviceDetailMode::dmDoneFail, r.Text,
               0);
}

void TDevice::DetailInfo(TDeviceDetailMode mode, const std::string& text, int tryNumber) {
    if (OnDetailedInfo) OnDetailedInfo(*this, mode, text, tryNumber);
}

}  // namespace voz
