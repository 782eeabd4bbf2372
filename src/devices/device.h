#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/bytes.h"
#include "base/event_loop.h"
#include "base/ui_services.h"
#include "devices/result_code.h"
#include "devices/signal_event.h"
#include "port/port_link.h"

namespace voz {

class TCustomDevice;

enum class TDeviceDetailMode { dmStart, dmRepeat, dmDoneOK, dmDoneFail };

// The wait state handed to ExternalWaitProc2.
struct TExtWaitProcParams {
    std::uint32_t TotalMs = 0;
    std::uint32_t LeftMs = 0;
    std::uint32_t Transactions = 0;
    std::uint32_t TryNumber = 0;
    Bytes Packet;
    Bytes Answer;
    // Setting it cancels the request, like TCustomDevice::Cancel.
    TSignalEvent* CancelHandle = nullptr;
    TResultCode LastResult;
};

using TPacketEvent =
    std::function<void(TCustomDevice& ADevice, const Bytes& APacket, const Bytes& AData)>;
using TDeviceActionEvent =
    std::function<void(TCustomDevice& ADevice, std::uint8_t AActionCode,
                       const std::string& AActionStr, int AActionSize, std::uint8_t AActionType)>;
// Asked before every attempt (from 0); false skips the attempt.
using TExecuteEvent = std::function<bool(TCustomDevice& ADevice, std::uint8_t ATranasction)>;
using TExternalWaitProc =
    std::function<void(TCustomDevice& ADevice, int ATimeOut, std::uint8_t ATransaction)>;
using TExternalWaitProc2 =
    std::function<void(TCustomDevice& ADevice, const TExtWaitProcParams& AParams)>;
using TDetailInfoEvent = std::function<void(TCustomDevice& ADevice, TDeviceDetailMode AMode,
                                            const std::string& AStr, int ATryNumber)>;

// The protocol-neutral request/answer engine: a port link that sends a request,
// collects what the port's reader delivers, lets the protocol layer recognise the answer,
// waits per attempt in slices of at most 100 ms while running the event loop's pending work,
// retries missing answers and reports a TResultCode.
//
// Threads: DoReceiveData runs on the port's reader; everything else on the loop's thread,
// except Cancel, which is safe from any thread. The state the reader touches is guarded.
//
// Waiting: on the machine's steady clock the engine sleeps on its events until one is set or
// the slice ends; on any other clock (virtual time in tests) it moves the clock on by the slice,
// so tests deliver answers from the loop's timers or from the port synchronously.
class TCustomDevice : public TCustomPortLink {
  public:
    static constexpr std::size_t RxLimit = 5000;
    static constexpr std::uint32_t WaitSliceMs = 100;

    explicit TCustomDevice(EventLoop& loop);
    // Cancels a running request and, when another thread runs it, waits for it to return;
    // then leaves the port.
    ~TCustomDevice() override;

    // --- port link ---
    void DoReceiveData(const Bytes& AData) override;
    void DoSendData(const Bytes& AData) override;

    // --- protocol slots ---
    // Read Count bytes at Address of the memory Memory selects; Data is hex text.
    virtual void ReadBlock(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                           std::uint8_t Memory);
    virtual void WriteBlock(std::uint32_t Address, const std::string& HexData, std::uint8_t Memory,
                            std::uint32_t Count);
    virtual Bytes BuildPacket(const std::string& Data);
    virtual bool BeforeExecute(std::uint8_t Try);
    virtual void DoRepeat(std::uint8_t Try);
    // Runs with the reception state locked (from RecogniseAnswer's caller).
    virtual std::string ExtractAnswer(const Bytes& RxBuffer);
    // Looks for a complete, valid answer; sets the result through setResultLocked and answers
    // true when found. Called on the reader with the reception state locked.
    virtual bool RecogniseAnswer(Bytes& RxBuffer);
    // Shows Result's text, a CR and Text unless Result's code is in IgnoredCodes or its text is
    // empty; answers the box's button, or -1 when nothing was shown (also without UI services).
    virtual int ShowResult(const std::string& Caption, const std::string& Text,
                           std::initializer_list<std::int32_t> IgnoredCodes,
                           UiServices::Buttons Flags = UiServices::Buttons::Ok);
    // Runs one request (hex payload) and answers the result it ended with. A nested call on a
    // busy device does nothing and answers the current result.
    virtual TResultCode ExecuteRequest(const std::string& Data, std::uint32_t TimeFactor,
                                       std::uint32_t Transactions);

    // --- non-virtual operations ---
    void SetResult(std::int32_t Code, const std::string& Text);
    void SetResult(const TResultCode& r) { SetResult(r.Code, r.Text); }
    TResultCode Result() const;
    // Split a transfer into BlockSize pieces; stop at the first failing block.
    void ReadBlocks(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                    std::uint8_t Memory);
    void WriteBlocks(std::uint32_t Address, const std::string& HexData, std::uint8_t Memory,
                     std::uint32_t Count);
    // Safe from any thread, from a hook and from the destructor.
    void Cancel();

    // --- properties ---
    std::uint16_t BlockSize = 32;
    std::uint32_t WaitMs = 0;
    bool StopAfterSend = false;
    std::uint32_t TimeOutMs = 5000;
    std::uint8_t Transactions = 20;
    // ⌈TimeOutMs ÷ 1000⌉ seconds.
    std::uint8_t TimeOut() const;
    void setTimeOut(std::uint8_t seconds) { TimeOutMs = seconds * 1000u; }

    const Bytes& Packet() const { return packet_; }
    bool Busy() const { return busy_.load(); }
    bool Cancelled() const { return cancelled_.load(); }
    TSignalEvent& CancelEvent() { return cancelEvent_; }
    // Optional third handle: set, it ends the wait like CancelEvent (checked every slice).
    TSignalEvent* ExtraHandle = nullptr;
    // The bytes of the current attempt and the extracted answer (copies).
    Bytes RxBuffer() const;
    std::string Answer() const;

    EventLoop& Loop() { return loop_; }
    // For ShowResult; none by default.
    UiServices* Ui = nullptr;

    TPacketEvent OnSendPacket;
    TPacketEvent OnReceivePacket;
    TDeviceActionEvent OnAction;
    TExecuteEvent OnBeforeExecute;
    TExternalWaitProc ExternalWaitProc;
    TDetailInfoEvent OnDetailedInfo;
    TExternalWaitProc2 ExternalWaitProc2;

  protected:
    // For RecogniseAnswer, which runs with the reception state locked.
    void setResultLocked(const TResultCode& r) { result_ = r; }
    std::int32_t resultCodeLocked() const { return result_.Code; }
    // Sends bytes on the attached port (nothing without one).
    void sendToPort(const Bytes& data);
    void flushPort();
    // Sleeps on the loop's clock (a virtual clock just moves on).
    void pause(std::uint32_t ms);

  private:
    enum class Signal { None, Answer, Cancel };
    Signal pollSignals();
    Signal waitSignals(std::uint32_t ms);
    void runRequest(const std::string& Data, std::uint32_t TimeFactor, std::uint32_t Transactions);

    EventLoop& loop_;
    bool realClock_;

    // The reception state, shared with the reader.
    mutable std::mutex mutex_;
    std::condition_variable signalled_;
    bool answerSet_ = false;
    Bytes rxBuffer_;
    std::string answer_;
    TResultCode result_ = results::InProgress;

    std::atomic<bool> busy_{false};
    std::atomic<bool> cancelled_{false};
    std::thread::id runner_;
    std::condition_variable idle_;
    Bytes packet_;
    // Bridges the public CancelEvent to the engine's wait.
    TSignalEvent cancelEvent_;
};

// Adds the device address and progress reporting.
class TDevice : public TCustomDevice {
  public:
    using TCustomDevice::TCustomDevice;

    // 255 accepts an answer from any device (concentrator protocol).
    std::uint8_t DeviceId = 0;
    std::string ActionText;

    void DoRepeat(std::uint8_t Try) override;

    // ActionText := Text, then OnAction.
    void DoAction(std::uint8_t Code, const std::string& Text, int Size, std::uint8_t Type = 0);
    void DetailStart();
    void BeginAction(const std::string& Text);
    void DetailDone();
    void DetailInfo(TDeviceDetailMode mode, const std::string& text, int tryNumber);
};

}  // namespace voz
