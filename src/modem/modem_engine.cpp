#include "modem/modem_engine.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "modem/modem_configuration.h"

namespace voz {
namespace {

constexpr std::uint32_t AnswerWaitMs = 3000;
constexpr std::uint32_t NextStepMs = 100;
constexpr std::uint32_t ResetWaitMs = 1000;
constexpr std::uint32_t IdleIntervalMs = 2000;
// How much later than its twin a late copy's answer may come: the line's jitter.
constexpr std::uint32_t LateCopyMarginMs = 1000;
// Modems whose identify answer carries no version text.
constexpr std::string_view DefaultVersion = "2.1.17";

// Truncated to two decimals, in the shortest general form with '.' as separator.
std::string seconds(double value) {
    const double truncated = std::trunc(value * 100) / 100;
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, truncated, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

// "elapsed/remaining" seconds of an operation that has done `done` of `total`.
std::string progressTimes(double elapsed, std::int64_t done, std::int64_t total) {
    const double remaining =
        elapsed / static_cast<double>(done) * static_cast<double>(total) - elapsed;
    return seconds(elapsed) + "/" + seconds(remaining);
}

ModemResult result(ModemResult::Code code, std::string_view text) {
    ModemResult r;
    r.code = code;
    r.text = std::string(text);
    return r;
}

}  // namespace

ModemEngine::ModemEngine(EventLoop& loop, TPort& port)
    : Timer1(loop, AnswerWaitMs, false), loop_(loop), port_(port) {
    Timer1.OnTimer.subscribe([this] {
        guarded(&ModemEngine::Timer1Timer);
        noteRunning();
    });
    setPort(&port);
}

ModemEngine::~ModemEngine() {
    setPort(nullptr);
}

std::int32_t ModemEngine::configurationBytes(int pages) {
    return configurationReadSize(pages);
}

// ---- Port link

void ModemEngine::DoReceiveData(const Bytes& AData) {
    // The reader only hands chunks over: each is handled on the loop's thread on its own,
    // between ticks, and not at all once the engine is gone.
    loop_.post([alive = std::weak_ptr<ModemEngine*>(self_), chunk = AData] {
        if (const auto engine = alive.lock()) {
            (*engine)->receive(chunk);
            (*engine)->noteRunning();
        }
    });
}

void ModemEngine::DoSendData(const Bytes&) {
    SentFlag = 1;
}

// ---- Helpers

void ModemEngine::restartTimer1(std::uint32_t ms) {
    Timer1.setInterval(ms);
    Timer1.setEnabled(true);
}

void ModemEngine::status(std::string text, std::optional<int> percent) {
    progress(ModemProgress{std::move(text), percent});
}

void ModemEngine::finish(ModemResult r) {
    if (finished_) {
        // The operation ended already (a refusal, a stop); what follows is only shown.
        status(r.text);
        return;
    }
    finished_ = true;
    finished(r);
    noteRunning();
}

void ModemEngine::begin() {
    finished_ = false;
    noteRunning();
}

void ModemEngine::noteRunning() {
    if (Running() == shownRunning_) return;
    shownRunning_ = Running();
    runningChanged();
}

bool ModemEngine::openPort() {
    if (port_.Open()) return true;
    OpCode = OpIdle;
    StepPending = false;
    Timer1.setEnabled(false);
    begin();  // whatever ran, it ends here with the reason
    finish(result(ModemResult::Code::PortFailed, port_.OpenFailureText()));
    return false;
}

void ModemEngine::send(Bytes request, bool configuration) {
    LastFrame = Protocol_Ascii1.Encode(
        configuration && RemoteMode != 0 ? modem::relayedRequest(request) : request);
    request_ = std::move(request);
    outstanding_ = 1;
    staleAnswers_ = 0;
    firstCopyAtMs_ = lastCopyAtMs_ = loop_.clock().nowMs();
    port_.SendData(LastFrame);
}

void ModemEngine::startOperation() {
    begin();
    StepPending = true;
    Timer1.setEnabled(true);
    guarded(&ModemEngine::Timer1Timer);
}

void ModemEngine::guarded(void (ModemEngine::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& e) {
        OpCode = OpIdle;
        StepPending = false;
        Timer1.setEnabled(false);
        port_.Close();
        finish(result(ModemResult::Code::Failed, e.what()));
    }
}

// ---- Starts

void ModemEngine::detect() {
    detectFromBaud_ = port_.Settings().BaudRate();
    BaudIndex = static_cast<std::int32_t>(BaudCandidates.size()) - 1;
    OpCode = OpDetect;
    LastFrame.clear();
    begin();
    StepPending = true;
    restartTimer1(NextStepMs);
}

void ModemEngine::readBytes(std::int32_t count) {
    OpStart = loop_.clock().nowMs();
    BytesRead = 0;
    ReadSize = count;
    ReadImage.clear();
    OpCode = OpRead;
    RetriesLeft = 5;
    Protocol_Ascii1.Reset();
    startOperation();
}

void ModemEngine::write(Bytes image) {
    WriteImage = std::move(image);
    WritePos = 1;
    OpStart = loop_.clock().nowMs();
    OpCode = OpWrite;
    RetriesLeft = 5;
    startOperation();
}

void ModemEngine::reset() {
    begin();
    if (!port_.Active() && !openPort()) return;
    send(modem::resetRequest(), true);
    LastFrame.clear();
    // Without an answer the next tick reports it, whatever step was pending before.
    StepPending = false;
    restartTimer1(ResetWaitMs);
    OpCode = OpIdle;
    RetriesLeft = 0;
}

void ModemEngine::setPath(Bytes addresses) {
    path_ = std::move(addresses);
    OpCode = OpSetPath;
    RetriesLeft = 1;
    startOperation();
}

void ModemEngine::openChannel(std::uint8_t route) {
    route_ = route;
    RemoteMode = 0;
    OpCode = OpOpenChannel;
    RetriesLeft = 1;
    startOperation();
}

void ModemEngine::search(std::uint8_t from, std::uint8_t to, std::uint8_t own) {
    searchFrom_ = from;
    searchTo_ = to;
    own_ = own;
    OpCode = OpSearchMode;
    SearchLevel = 0;
    RetriesLeft = 2;
    SearchAddr = from;
    startOperation();
}

void ModemEngine::continueSearch() {
    begin();
    OpCode = OpSearchMode;
    restartTimer1(NextStepMs);
    addRetry();
}

void ModemEngine::stop() {
    OpCode = OpIdle;
    restartTimer1(NextStepMs);
    finish(result(ModemResult::Code::Stopped, StoppedText));
}

void ModemEngine::setFoundPaths(std::vector<FoundPath> paths) {
    found_ = std::move(paths);
    foundPathsChanged();
}

// ---- Tick

void ModemEngine::Timer1Timer() {
    Timer1.setInterval(AnswerWaitMs);
    Timer1.restart();
    if (!port_.Active() && !openPort()) return;
    if (OpCode == OpDetect || StepPending) {
        StepPending = false;
        switch (OpCode) {
            case OpIdle:
                port_.Close();
                Timer1.setInterval(IdleIntervalMs);
                Timer1.setEnabled(false);
                break;
            case OpDetect:
                detectStep();
                break;
            case OpRead:
                readStep();
                break;
            case OpWrite:
                writeStep();
                break;
            case OpSearchMode:
            case OpSetPath:
            case OpOpenChannel:
            case OpProbe:
                routeStep();
                break;
            default:
                break;
        }
        return;
    }
    if (RetriesLeft > 0) {
        port_.SendData(LastFrame);
        ++outstanding_;
        lastCopyAtMs_ = loop_.clock().nowMs();
        --RetriesLeft;
        return;
    }
    port_.Close();
    Timer1.setEnabled(false);
    finish(result(ModemResult::Code::NoAnswer, NoAnswerText));
}

void ModemEngine::detectStep() {
    if (BaudIndex < 0) {
        // Nobody answered: the port goes back to the speed it had.
        port_.Close();
        port_.Settings().setBaudRate(detectFromBaud_);
        OpCode = OpIdle;
        Timer1.setEnabled(false);
        finish(result(ModemResult::Code::NoBaud, NoBaudText));
        return;
    }
    Timer1.setInterval(
        static_cast<std::uint32_t>((11 - BaudIndex) * 100 + (BaudIndex < 3 ? 1000 : 0)));
    const std::int32_t speed = BaudCandidates[static_cast<std::size_t>(BaudIndex)];
    --BaudIndex;
    port_.Settings().setBaudRate(speed);
    port_.Close();
    status("Try " + std::to_string(speed) + " Baud");
    if (!openPort()) {
        port_.Settings().setBaudRate(detectFromBaud_);
        return;
    }
    send(modem::identifyRequest(), true);
}

void ModemEngine::readStep() {
    const std::int64_t total = ReadSize;
    const std::int64_t done = BytesRead;
    const auto percent = static_cast<int>(done * 100 / total);
    std::string text = "Reading " + std::to_string(percent) + "%";
    if (done != 0) text += progressTimes((loop_.clock().nowMs() - OpStart) / 1000.0, done, total);
    status(std::move(text), percent);
    const auto count =
        static_cast<std::uint8_t>(std::min<std::int64_t>(modem::MaxReadChunk, total - done));
    send(modem::readRequest(static_cast<std::uint16_t>(done & 0xFFFF), count), true);
}

void ModemEngine::writeStep() {
    const auto length = static_cast<std::int64_t>(WriteImage.size());
    const std::int64_t pos = WritePos;
    if (pos > length) {
        port_.Close();
        Timer1.setEnabled(false);
        finish(result(ModemResult::Code::Ok, "Write OK"));
        return;
    }
    const auto percent = static_cast<int>(pos * 100 / length);
    status("Writing " + std::to_string(percent) + "% " +
               progressTimes((loop_.clock().nowMs() - OpStart) / 1000.0, pos, length),
           percent);
    const Bytes chunk = WriteImage.substr(static_cast<std::size_t>(pos - 1), modem::MaxWriteChunk);
    send(modem::writeRequest(static_cast<std::uint16_t>(pos - 1), chunk), true);
    WritePos = static_cast<std::int32_t>(pos + modem::MaxWriteChunk);
}

// ---- Answers

void ModemEngine::receive(const Bytes& chunk) {
    if (outstanding_ > 0) {
        // Every chunk while an answer is due starts the wait anew.
        StepPending = false;
        Timer1.setInterval(AnswerWaitMs);
    }
    // A chunk may carry more than one answer (a relaying modem's acknowledgement and the
    // remote answer): each is handled in turn.
    std::string_view rest = chunk;
    while (!rest.empty()) {
        while (!rest.empty() && !(Protocol_Ascii1.RxState & rx::Held)) {
            Protocol_Ascii1.PutByte(static_cast<std::uint8_t>(rest.front()));
            rest.remove_prefix(1);
        }
        if (!(Protocol_Ascii1.RxState & rx::Held)) return;
        // A frame with an unknown result code is foreign; held, it would block every later
        // answer.
        const bool known = Protocol_Ascii1.ResultCode() != NoResult;
        const Bytes payload = Protocol_Ascii1.TakeAnswer();
        Protocol_Ascii1.Reset();
        if (known) {
            try {
                handleAnswer(payload);
            } catch (const std::exception& e) {
                OpCode = OpIdle;
                Timer1.setEnabled(false);
                port_.Close();
                finish(result(ModemResult::Code::Failed, e.what()));
            }
        }
    }
}

void ModemEngine::handleAnswer(const Bytes& payload) {
    const std::optional<modem::Answer> answer = modem::parseAnswer(payload);
    if (!answer) return;
    const bool relayEcho = RemoteMode != 0 && answer->command &&
                           *answer->command == static_cast<std::uint8_t>(modem::Command::Relay) &&
                           answer->prefix0 == modem::ConfigPrefix0 &&
                           answer->prefix1 == modem::ConfigPrefix1;
    // An answer to some other request (a late one, another party's) is not ours to handle.
    if (!relayEcho && !modem::answers(*answer, request_)) return;
    if (outstanding_ == 0) {
        // A late copy of an answer already taken: the next step waits for it.
        if (staleAnswers_ > 0 && --staleAnswers_ == 0 && StepPending)
            Timer1.setInterval(NextStepMs);
        return;
    }
    if (answer->result != 0) {
        handleRefusal(answer->result);
        return;
    }
    if (relayEcho) {
        // The local modem took the request for relaying; the remote answer follows.
        SentFlag = 0;
        return;
    }
    handleOk(*answer);
}

void ModemEngine::handleRefusal(std::uint8_t code) {
    --outstanding_;
    if (OpCode == OpProbe) StepPending = true;
    if (RetriesLeft > 0) --RetriesLeft;
    const std::string text(ResultTexts[code]);
    if (OpCode == OpProbe) {
        status(text);
    } else {
        OpCode = OpIdle;
        ModemResult r = result(ModemResult::Code::Refused, text);
        r.refusal = code;
        finish(std::move(r));
    }
    restartTimer1(NextStepMs);
}

void ModemEngine::handleOk(const modem::Answer& answer) {
    if (OpCode == OpRead && answer.command &&
        answer.data.size() != byteAt(request_, request_.size() - 1))
        return;  // not the count asked for: not the answer to this request
    staleAnswers_ = outstanding_ - 1;
    outstanding_ = 0;
    Timer1.setInterval(NextStepMs);
    StepPending = true;
    switch (OpCode) {
        case OpDetect: {
            const Bytes& data = answer.data;
            const std::string version = data.size() >= modem::VersionLength
                                            ? data.substr(0, modem::VersionLength)
                                            : std::string(DefaultVersion);
            OpCode = OpIdle;
            restartTimer1(NextStepMs);
            ModemResult r = result(ModemResult::Code::Ok,
                                   "Скорость=" + std::to_string(port_.Settings().BaudRate()) +
                                       " Bps   Версия: " + version);
            r.baudRate = port_.Settings().BaudRate();
            r.version = version;
            finish(std::move(r));
            break;
        }
        case OpRead: {
            Timer1.setEnabled(false);
            // A three-byte answer carries nothing: the same address is asked again.
            ReadImage += answer.data;
            BytesRead += static_cast<std::int32_t>(answer.data.size());
            // Only a complete image goes out.
            if (BytesRead >= ReadSize) {
                OpCode = OpIdle;
                ModemResult r = result(ModemResult::Code::Ok, "Read OK");
                r.image = ReadImage;
                finish(std::move(r));
            }
            restartTimer1(NextStepMs);
            break;
        }
        case OpSearchMode:
        case OpSetPath:
        case OpOpenChannel:
        case OpProbe:
            routeAnswer();
            break;
        case OpIdle:
            // A reset that was answered; an answer after a refusal or a stop ends nothing.
            if (!finished_) finish(result(ModemResult::Code::Ok, ""));
            break;
        default:
            break;
    }
    LastFrame.clear();
    // With copies of the request still on their way, the next request waits for their
    // answers, so that none of them is taken for its own. A late copy comes as much later
    // than the answer just taken as it was sent later.
    if (staleAnswers_ > 0 && OpCode != OpIdle && Timer1.Enabled())
        Timer1.setInterval(static_cast<std::uint32_t>(lastCopyAtMs_ - firstCopyAtMs_) +
                           LateCopyMarginMs);
}

}  // namespace voz
