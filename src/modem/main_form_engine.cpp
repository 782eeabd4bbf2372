/*
 * Runs detect, read, write and reset exchanges with the modem as a state machine clocked by
 * Timer1. A starter sets OpCode, its counters and StepPending, and startOperation then runs the
 * first tick at once. Each tick does one of three things: it performs the pending step, which
 * sends a framed request and keeps it in LastFrame; it resends LastFrame while RetriesLeft lasts;
 * or it reports NoAnswerText and stops. Received chunks are posted to the event loop and fed byte
 * by byte into Protocol_Ascii1, and each complete answer goes to handleOk or handleRefusal, which
 * set StepPending and a short interval so the next tick moves on. Route operations share this loop
 * through routeStep and routeAnswer.
 */
#include <charconv>
#include <cmath>
#include <string>

#include "modem/main_form.h"
#include "port/posix_serial_backend.h"

namespace voz {
namespace {

// Every tick first sets this wait, so a request with no answer within it is resent from LastFrame
// or, with no retries left, reported.
constexpr std::uint32_t AnswerWaitMs = 3000;
constexpr std::uint32_t NextStepMs = 100;
constexpr std::uint32_t ResetWaitMs = 1000;
constexpr std::uint32_t IdleIntervalMs = 2000;
// Largest data count asked for per read request; the last request asks only for what remains.
constexpr std::size_t ReadChunk = 32;
constexpr std::size_t WriteChunk = 16;
// Leading bytes of an answer before its data; read data and the version text are both taken after
// them.
constexpr std::size_t AnswerHeader = 4;
constexpr std::size_t VersionLength = 6;
// Modems whose identify answer carries no version text.
constexpr std::string_view DefaultVersion = "2.1.17";

// Truncated to two decimals, in the shortest general form with '.' as separator.
std::string seconds(double value) {
    // Example: 12.3456 becomes 1234 hundredths, then 12.34, printed as "12.34".
    const double truncated = std::trunc(value * 100) / 100;
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, truncated, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

// "elapsed/remaining" seconds of an operation that has done `done` of `total`.
std::string progressTimes(double elapsed, std::int64_t done, std::int64_t total) {
    // Assumes the rate so far holds: 10 s for 256 of 1024 bytes projects 40 s in all, giving
    // "10/30". done must be nonzero.
    const double remaining =
        elapsed / static_cast<double>(done) * static_cast<double>(total) - elapsed;
    return seconds(elapsed) + "/" + seconds(remaining);
}

// The address goes low byte first and only its low 16 bits are kept, so 480 gives 0xE0 then 0x01;
// count is cast to one byte, and callers keep it within ReadChunk or WriteChunk.
Bytes addressed(std::string_view command, std::int64_t address, std::size_t count) {
    Bytes request(command);
    request += static_cast<char>(address & 0xFF);
    request += static_cast<char>((address >> 8) & 0xFF);
    request += static_cast<char>(count);
    return request;
}

}  // namespace

TForm1::TForm1(EventLoop& loop, UiServices& ui)
    : TForm1(loop, ui, std::make_unique<PosixSerialBackend>()) {}

void TForm1::wireEngine() {
    // The reader only hands chunks over: each is processed on the UI thread on its own,
    // between ticks, and not at all once the form is gone.
    Port1.OnReceiveData = [&loop = loop_,
                           alive = std::weak_ptr<TForm1*>(self_)](const Bytes& chunk) {
        loop.post([alive, chunk] {
            if (const auto form = alive.lock()) {
                TForm1& self = **form;
                self.runGuarded([&self, &chunk] { self.Port1ReceiveData(chunk); });
            }
        });
    };
    Port1.OnSendData = [this](const Bytes& chunk) { Port1SendData(chunk); };
    Timer1.OnTimer = [this] {
        // A field that cannot be read mid-operation ends the operation with its message.
        if (runGuarded([this] { Timer1Timer(); })) return;
        // Clearing OpCode and stopping the timer keep the failed operation from being stepped or
        // resent again.
        OpCode = OpIdle;
        Timer1.setEnabled(false);
        Port1.Close();
    };
    Timer2.OnTimer = [this] { UartLeds1.UpdateStatus(Port1.Status(), Port1.Active()); };

    // Wraps a member handler so that a failure in it, such as BuildImage refusing a field, is
    // handled by runGuarded instead of escaping the click; CheckBox1 only sets RemoteMode and is
    // left unwrapped.
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
    };
    ToolButton1.OnClick = guarded(&TForm1::ToolButton1Click);
    ToolButton2.OnClick = guarded(&TForm1::ToolButton2Click);
    ToolButton4.OnClick = guarded(&TForm1::ToolButton4Click);
    ToolButton5.OnClick = guarded(&TForm1::BitBtn1Click);
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    Button2.OnClick = guarded(&TForm1::Button2Click);
    Button7.OnClick = guarded(&TForm1::Button7Click);
    Button3.OnClick = guarded(&TForm1::Button3Click);
    Button5.OnClick = guarded(&TForm1::Button5Click);
    Button6.OnClick = guarded(&TForm1::Button6Click);
    Button8.OnClick = guarded(&TForm1::Button8Click);
    Button9.OnClick = guarded(&TForm1::Button9Click);
    Button4.OnClick = guarded(&TForm1::Button4Click);
}

std::int32_t TForm1::ReadSize() const {
    // Example: a value of 2 gives 2 * 256 + 511 = 1023 bytes; readStep and handleOk both compare
    // BytesRead with this.
    return SE_EEPROM.IntValue() * 256 + 511;
}

Bytes TForm1::BuildModemFrame(std::string_view request) const {
    // A remote request goes to the local modem, which relays the inner request.
    Bytes payload = RemoteMode != 0 ? Bytes("\xFF\xFE\xBF\x01\xFF\xFE", 6) : Bytes("\xFF\xFE", 2);
    // The request follows the prefix, and Encode frames the whole payload.
    payload += request;
    return Protocol_Ascii1.Encode(payload);
}

void TForm1::restartTimer1(std::uint32_t ms) {
    Timer1.setInterval(ms);
    Timer1.setEnabled(true);
}

void TForm1::setStatus(std::string text) {
    StatusBar1.setSimpleText(std::move(text));
}

void TForm1::send(const Bytes& frame) {
    // LastFrame is what Timer1Timer resends while RetriesLeft lasts.
    Port1.SendData(frame);
    LastFrame = frame;
}

void TForm1::startOperation() {
    // Calling Timer1Timer directly sends the first request now instead of after one interval;
    // StepPending makes that call run the step.
    StepPending = true;
    Timer1.setEnabled(true);
    Timer1Timer();
}

// ---- Starters

void TForm1::ToolButton1Click() {
    WriteImage = BuildImage();  // a field that cannot be stored stops the write here
    // WritePos is one-based: writeStep sends from WritePos - 1 and finishes once WritePos passes
    // the image length.
    WritePos = 1;
    OpStart = loop_.clock().nowMs();
    OpCode = OpWrite;
    // Five resends of an unanswered request before the operation reports NoAnswerText.
    RetriesLeft = 5;
    startOperation();
}

void TForm1::ToolButton2Click() {
    OpStart = loop_.clock().nowMs();
    BytesRead = 0;
    ReadImage.clear();
    OpCode = OpRead;
    RetriesLeft = 5;
    // Clears any partial frame left in the receiver from earlier traffic.
    Protocol_Ascii1.Reset();
    startOperation();
}

void TForm1::ToolButton4Click() {
    // Candidates are tried from the last entry down to index 0; detectStep reports failure once
    // the index drops below 0.
    BaudIndex = static_cast<std::int32_t>(BaudCandidates.size()) - 1;
    OpCode = OpDetect;
    // Cleared so no stale frame is resent; detect steps run on every tick anyway.
    LastFrame.clear();
    StepPending = true;
    restartTimer1(NextStepMs);
}

void TForm1::BitBtn1Click() {
    if (!Port1.Active()) Port1.Open();
    // Sent directly rather than through send, so LastFrame is not set, and with RetriesLeft at 0
    // nothing is resent.
    Port1.SendData(BuildModemFrame(Bytes("\x13\x01", 2)));
    LastFrame.clear();
    // Without an answer the next tick reports it, whatever step was pending before.
    StepPending = false;
    restartTimer1(ResetWaitMs);
    OpCode = OpIdle;
    RetriesLeft = 0;
}

void TForm1::CheckBox1Click() {
    // Read by BuildModemFrame for the relay prefix and by handleOk to pass over the local
    // acknowledgement.
    RemoteMode = CheckBox1.Checked() ? 1 : 0;
}

// ---- Tick

void TForm1::Timer1Timer() {
    // Restarting with the answer wait on every tick gives each step or resend the full wait,
    // unless an answer shortens it.
    Timer1.setInterval(AnswerWaitMs);
    Timer1.restart();
    if (!Port1.Active()) Port1.Open();
    // Detect moves to the next speed on every tick whether or not an answer came; other operations
    // step only when an answer set StepPending.
    if (OpCode == OpDetect || StepPending) {
        StepPending = false;
        switch (OpCode) {
            case OpIdle:
                // Idle with a pending step is how operations end: the port closes and the timer
                // stops.
                Port1.Close();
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
    // No answer yet: resend the recorded frame, using up one retry.
    if (RetriesLeft > 0) {
        Port1.SendData(LastFrame);
        --RetriesLeft;
        return;
    }
    Port1.Close();
    setStatus(std::string(NoAnswerText));
    Timer1.setEnabled(false);
}

void TForm1::detectStep() {
    if (BaudIndex < 0) {
        setStatus("Error determinating Baud");
        return;
    }
    // The wait grows as the index falls: index 8 waits (11 - 8) * 100 = 300 ms, and index 2 waits
    // 900 + 1000 = 1900 ms.
    Timer1.setInterval(
        static_cast<std::uint32_t>((11 - BaudIndex) * 100 + (BaudIndex < 3 ? 1000 : 0)));
    const std::int32_t speed = BaudCandidates[static_cast<std::size_t>(BaudIndex)];
    --BaudIndex;
    Port1.Settings().setBaudRate(speed);
    Port1.Close();
    setStatus("Try " + std::to_string(speed) + " Baud");
    Port1.Open();
    send(BuildModemFrame(Bytes("\x0A\x01", 2)));
}

void TForm1::readStep() {
    const std::int64_t total = ReadSize();
    const std::int64_t done = BytesRead;
    // With BytesRead at zero the time estimate is skipped, because it divides by BytesRead.
    std::string status = "Reading " + std::to_string(done * 100 / total) + "%";
    if (done != 0) status += progressTimes((loop_.clock().nowMs() - OpStart) / 1000.0, done, total);
    setStatus(std::move(status));
    // Example: a total of 1023 with 992 done asks for 31 bytes, not 32.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(ReadChunk, total - done));
    send(BuildModemFrame(addressed(Bytes("\x0B\x01", 2), done, count)));
}

void TForm1::writeStep() {
    const auto length = static_cast<std::int64_t>(WriteImage.size());
    const std::int64_t pos = WritePos;
    // An empty image also ends here on the first step, before the percentage divides by its
    // length.
    if (pos > length) {
        Port1.Close();
        Timer1.setEnabled(false);
        setStatus("Write OK");
        return;
    }
    setStatus("Writing " + std::to_string(pos * 100 / length) + "% " +
              progressTimes((loop_.clock().nowMs() - OpStart) / 1000.0, pos, length));
    // Example with a 40-byte image: WritePos 1, 17 and 33 send bytes 0-15, 16-31 and 32-39, and
    // then 49 ends the write.
    const Bytes chunk = WriteImage.substr(static_cast<std::size_t>(pos - 1), WriteChunk);
    send(BuildModemFrame(addressed(Bytes("\x0C\x01", 2), pos - 1, chunk.size()) + chunk));
    // Advanced as soon as the chunk is sent; an unanswered chunk is resent from LastFrame, not
    // rebuilt.
    WritePos = static_cast<std::int32_t>(pos + WriteChunk);
}

// ---- Answers

void TForm1::Port1SendData(const Bytes&) {
    UartLeds1.FlashTX();
    // Marks that a request went out, so that in remote mode handleOk takes the next OK as the
    // local modem's acknowledgement.
    SentFlag = 1;
}

void TForm1::Port1ReceiveData(const Bytes& chunk) {
    UartLeds1.FlashRX();
    // Any incoming data cancels a pending step; only a handled answer sets it again.
    StepPending = false;
    Timer1.setInterval(AnswerWaitMs);
    // A chunk may carry more than one answer (a relaying modem's acknowledgement and the
    // remote answer): each is handled in turn.
    std::string_view rest = chunk;
    while (!rest.empty()) {
        // Bytes go in one at a time until the receiver holds a complete frame; the bytes after it
        // wait in rest.
        while (!rest.empty() && !(Protocol_Ascii1.RxState & rx::Held)) {
            Protocol_Ascii1.PutByte(static_cast<std::uint8_t>(rest.front()));
            rest.remove_prefix(1);
        }
        // Chunk used up with no complete frame: the partial frame stays in the receiver for the
        // next chunk.
        if (!(Protocol_Ascii1.RxState & rx::Held)) return;
        // Every branch below ends by resetting the receiver, which clears Held so the loop can go
        // on with rest.
        const std::uint8_t code = Protocol_Ascii1.ResultCode();
        if (code == NoResult) {
            // A frame with an unknown result code is foreign; held, it would block every
            // later answer.
            Protocol_Ascii1.Reset();
        } else if (code != 0) {
            handleRefusal(code);
        } else {
            handleOk();
        }
    }
}

void TForm1::handleRefusal(std::uint8_t code) {
    // A refused probe only means an unreachable address, and the search goes on with the next one.
    if (OpCode == OpProbe) StepPending = true;
    if (RetriesLeft > 0) --RetriesLeft;
    // ResultTexts is indexed by the code directly.
    setStatus(std::string(ResultTexts[code]));
    if (OpCode != OpProbe) OpCode = OpIdle;
    restartTimer1(NextStepMs);
    Protocol_Ascii1.TakeAnswer();
    Protocol_Ascii1.Reset();
}

void TForm1::handleOk() {
    if (RemoteMode != 0 && SentFlag != 0) {
        // The local modem took the request for relaying; the remote answer follows.
        Protocol_Ascii1.Reset();
        SentFlag = 0;
        return;
    }
    // The short interval and the pending step make the next tick advance at once; the cases below
    // may change both.
    Timer1.setInterval(NextStepMs);
    StepPending = true;
    switch (OpCode) {
        case OpDetect: {
            const Bytes answer = Protocol_Ascii1.TakeAnswer();
            // Needs at least AnswerHeader + VersionLength = 10 bytes to take the six version
            // characters after the header; a shorter answer shows DefaultVersion.
            const std::string version = answer.size() > AnswerHeader + VersionLength - 1
                                            ? answer.substr(AnswerHeader, VersionLength)
                                            : std::string(DefaultVersion);
            setStatus("Скорость=" + std::to_string(Port1.Settings().BaudRate()) +
                      " Bps   Версия: " + version);
            ST_Version.setCaption("Версия: " + version);
            OpCode = OpIdle;
            restartTimer1(NextStepMs);
            break;
        }
        case OpRead: {
            Timer1.setEnabled(false);
            const Bytes answer = Protocol_Ascii1.TakeAnswer();
            if (answer.size() > AnswerHeader) {
                ReadImage += answer.substr(AnswerHeader);
                BytesRead += static_cast<std::int32_t>(answer.size() - AnswerHeader);
            }
            // Only a complete image reaches the fields.
            if (BytesRead < ReadSize()) {
                // More to read: the step set pending above sends the next chunk on the next tick.
                Protocol_Ascii1.Reset();
            } else {
                ApplyImage(ReadImage);
                OpCode = OpIdle;
                setStatus("Read OK");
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
        default:
            break;
    }
    // Reset for every case, including write answers, which fall to default and advance only
    // through StepPending.
    Protocol_Ascii1.Reset();
    // Answered, so nothing is left to resend.
    LastFrame.clear();
}

}  // namespace voz
