#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/event_loop.h"
#include "base/signal.h"
#include "base/timer.h"
#include "modem/modem_requests.h"
#include "modem/protocol_ascii.h"
#include "port/port.h"
#include "port/port_link.h"

namespace voz {

// A path found by the neighbour search, as the address list shows it.
struct FoundPath {
    std::string path;     // relays and the neighbour, each followed by a blank
    std::string time;     // answer time in ms, or "-"
    std::string quality;  // "?" from a probe
    bool operator==(const FoundPath&) const = default;
};

// A status text on the way, with the share done where the operation counts bytes.
struct ModemProgress {
    std::string text;
    std::optional<int> percent;
};

// How an operation ended.
struct ModemResult {
    enum class Code {
        Ok,
        NoAnswer,    // the modem stayed silent through every repetition
        Refused,     // the modem answered with an error code (refusal)
        NoBaud,      // no speed got an answer
        Stopped,     // the user stopped it
        PortFailed,  // the port could not be opened
        Failed,      // a step could not be performed (the text says why)
    };
    Code code = Code::Ok;
    std::string text;           // the final status text
    std::uint8_t refusal = 0;   // the modem's result code, with Refused
    Bytes image;                // a read's bytes
    std::int32_t baudRate = 0;  // detection: the speed that answered
    std::string version;        // detection: the firmware version
    bool ok() const { return code == Code::Ok; }
};

// The radio modem's command engine: one operation at a time over a port it is linked to,
// stepped by its timer on the event loop. Received chunks are handed from the port's reader
// to the loop and handled there one at a time, never during a tick.
class ModemEngine : public TCustomPortLink {
  public:
    // One operation at a time, named by the command byte it sends.
    enum : std::uint8_t {
        OpIdle = 0,
        OpDetect = 0x0A,
        OpRead = 0x0B,
        OpWrite = 0x0C,
        OpSearchMode = 0x86,
        OpSetPath = 0x8A,
        OpOpenChannel = 0xBE,
        OpProbe = 0xCA,
    };
    static constexpr std::array<std::int32_t, 10> BaudCandidates{300,  600,   1200,  2400,  4800,
                                                                 9600, 19200, 38400, 57600, 115200};
    static constexpr std::string_view NoAnswerText = "Нет ответа от устройства";
    static constexpr std::string_view NoBaudText = "Error determinating Baud";
    static constexpr std::string_view StoppedText =
        "Поиск прерван. Для штатной работы необходимо пересбросить модем.";

    ModemEngine(EventLoop& loop, TPort& port);
    ~ModemEngine() override;

    // ---- Starts; each replaces whatever ran before.
    void detect();
    // The configuration area of a memory of `pages` pages.
    void read(int pages) { readBytes(configurationBytes(pages)); }
    void readBytes(std::int32_t count);
    void write(Bytes image);
    void reset();
    // Own address, relays and destination.
    void setPath(Bytes addresses);
    void openChannel(std::uint8_t route);
    // Probes every address from `from` to `to` as a neighbour of `own`, then through each
    // path found, deeper and deeper.
    void search(std::uint8_t from, std::uint8_t to, std::uint8_t own);
    // Enters search mode again and goes on from the first address with the paths found.
    void continueSearch();
    // Stops the search; the probe waiting for its answer may still be repeated once.
    void stop();

    void setRemote(bool on) { RemoteMode = on ? 1 : 0; }
    bool remote() const { return RemoteMode != 0; }

    // The paths the search probes through and adds to; the window may fill it.
    const std::vector<FoundPath>& foundPaths() const { return found_; }
    void setFoundPaths(std::vector<FoundPath> paths);

    static std::int32_t configurationBytes(int pages);

    // ---- Notifications, on the loop's thread.
    Signal<const ModemProgress&> progress;  // every status text
    Signal<const ModemResult&> finished;    // once per operation
    Signal<> foundPathsChanged;
    // The engine began or ended using the line; Running() tells which.
    Signal<> runningChanged;
    // From a start until the operation has finished and the engine's last tick is done (the
    // tick after the end closes the port).
    bool Running() const { return !finished_ || Timer1.Enabled(); }

    // The received-data handler on the loop's thread (the link posts each chunk here).
    void receive(const Bytes& chunk);
    // One tick of the engine's timer.
    void Timer1Timer();

    // TCustomPortLink
    void DoReceiveData(const Bytes& AData) override;
    void DoSendData(const Bytes& AData) override;

    // ---- Engine state
    std::uint8_t OpCode = OpIdle;
    // The next tick performs the next step; clear, a tick means the answer did not come.
    bool StepPending = false;
    std::uint8_t RetriesLeft = 0;
    Bytes LastFrame;
    std::uint64_t OpStart = 0;  // loop clock, ms
    Bytes WriteImage;
    std::int32_t WritePos = 1;  // 1-based
    Bytes ReadImage;
    std::int32_t BytesRead = 0;
    std::int32_t ReadSize = 0;
    std::int32_t BaudIndex = -1;
    std::int32_t RemoteMode = 0;
    std::int32_t SentFlag = 0;
    // Not a byte: with 255 listed paths a byte level would wrap and the search never end.
    std::int32_t SearchLevel = 0;
    std::uint8_t SearchAddr = 1;

    TProtocol_Ascii Protocol_Ascii1;
    Timer Timer1;  // the step and answer wait

  private:
    void restartTimer1(std::uint32_t ms);
    void startOperation();
    bool openPort();
    void status(std::string text, std::optional<int> percent = std::nullopt);
    void finish(ModemResult result);
    // Marks an operation as running (it ends with finish).
    void begin();
    // Tells runningChanged when Running() differs from what it told last.
    void noteRunning();
    // Sends a request and keeps its frame for repetitions; configuration requests go to the
    // remote modem in remote mode.
    void send(Bytes request, bool configuration);
    void handleAnswer(const Bytes& payload);
    void guarded(void (ModemEngine::*step)());
    void handleRefusal(std::uint8_t code);
    void handleOk(const modem::Answer& answer);

    void detectStep();
    void readStep();
    void writeStep();
    void routeStep();
    void routeAnswer();
    void sendPathRequest(const Bytes& addresses);
    void addRetry();
    void probeStep();
    void endSearch();
    Bytes probeRoute() const;

    EventLoop& loop_;
    TPort& port_;
    // The request the current answer must echo (the inner one in remote mode).
    Bytes request_;
    // Answers still due for the current request: one per copy sent and not yet answered.
    int outstanding_ = 0;
    // Answers still due for a request already answered (it was repeated); the next step
    // waits for them, so that none is taken for the answer to the next request.
    int staleAnswers_ = 0;
    std::uint64_t firstCopyAtMs_ = 0;  // when the current request went out first and last
    std::uint64_t lastCopyAtMs_ = 0;
    // The operation's finished notification went out; later texts are only progress.
    bool finished_ = true;
    bool shownRunning_ = false;
    std::int32_t detectFromBaud_ = 0;
    Bytes path_;              // own address, relays, destination
    std::string probedPath_;  // relays and the probed address, as the list shows them
    std::uint8_t searchFrom_ = 1, searchTo_ = 1, own_ = 1;
    std::uint8_t route_ = 0;
    std::vector<FoundPath> found_;
    // Posted chunks run only while the engine lives.
    std::shared_ptr<ModemEngine*> self_ = std::make_shared<ModemEngine*>(this);
};

}  // namespace voz
