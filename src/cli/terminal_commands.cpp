/*
 * Implements the checksum, testframe, monitor and send subcommands. checksum and testframe only
 * parse their arguments and print text. monitor and send open a serial port through OpenPort,
 * whose link delivers received chunks on a reader thread. monitor posts each chunk to a
 * RealTimeEventLoop that runs until it is interrupted. send gathers the chunks under a mutex while
 * the loop runs for the wait time, then prints them. Every error is printed to stderr and leaves
 * through CLI::RuntimeError, with exit code 1 when the work fails and 2 when the arguments are
 * wrong.
 */
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/realtime_event_loop.h"
#include "cli/commands.h"
#include "cli/interrupt_waiter.h"
#include "port/port.h"
#include "port/port_link.h"
#include "terminal/checksum_report.h"
#include "terminal/hex_dump.h"
#include "terminal/send_payload.h"
#include "terminal/test_frames.h"

namespace voz::cli {

namespace {

// Failed is the exit code when the port, the log or the input data cannot be used; BadInput is the
// code when an argument itself is malformed.
constexpr int Failed = 1;
constexpr int BadInput = 2;
// Given to FormatHexDump by both monitor and send, so that their dumps share one layout.
constexpr int OffsetDigits = 8;
// The usual speed of meters and concentrators.
constexpr int DefaultSendBaud = 9600;

// Throwing hands control back to CLI11, which exits with exitCode; [[noreturn]] lets callers such
// as formatOf end without a return statement.
[[noreturn]] void fail(const std::string& reason, int exitCode) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(exitCode);
}

// Only the exact lowercase names are accepted; "ASCII" or "binary" is bad input.
SendFormat formatOf(const std::string& name) {
    if (name == "ascii") return SendFormat::Ascii;
    if (name == "bin") return SendFormat::Bin;
    fail("--format must be ascii or bin, not " + name, BadInput);
}

// An empty optional from ChecksumReport means the text was rejected; the message tells an empty
// text apart from one that is not hex.
void checksum(const std::string& text, const std::string& format) {
    const auto report = ChecksumReport(text, formatOf(format));
    if (!report) {
        fail(text.empty() ? "nothing to sum: the text is empty"
                          : "not a hexadecimal byte string: " + text,
             Failed);
    }
    std::cout << *report << '\n';
}

// The search does not stop at a match, so if two entries shared a name the last would win; the
// error lists every name in table order.
void testFrame(const std::string& item, const std::string& number, const std::string& format) {
    const TestFrameInfo* info = nullptr;
    for (const TestFrameInfo& candidate : TestFrames)
        if (candidate.name == item) info = &candidate;
    if (!info) {
        std::string names;
        for (const TestFrameInfo& candidate : TestFrames)
            names += (names.empty() ? "" : ", ") + std::string(candidate.name);
        fail("unknown test frame " + item + " (one of " + names + ")", BadInput);
    }
    // The upper bound depends on the frame's net-number kind, so N is checked per item.
    const std::int64_t max = MaxNetNumber(info->netNumberKind);
    std::int64_t n = -1;
    // The end check rejects trailing characters such as "12a", and n < 0 rejects "-1"; with max
    // 255, "300" fails the range test.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || n < 0 ||
        n > max)
        fail("N must be a decimal number from 0 to " + std::to_string(max) + ", not " + number,
             BadInput);
    // The second printed line names the format that BuildTestFrame reports in frame.format, as BIN
    // or ASCII.
    const TestFrameText frame =
        BuildTestFrame(info->frame, static_cast<std::uint32_t>(n), formatOf(format));
    std::cout << frame.text << '\n' << (frame.format == SendFormat::Bin ? "BIN" : "ASCII") << '\n';
}

// Wall-clock time of day with milliseconds, as the engineer's watch shows it.
std::string timeOfDay(std::chrono::system_clock::time_point at) {
    // The milliseconds since the epoch are split into whole seconds for localtime_r and a
    // remainder of 0..999; a count ending in 789 prints as ".789".
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // "HH:MM:SS.mmm" needs 13 bytes with its terminator, so 32 leaves room.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(ms % 1000));
    return text;
}

// A port opened for one command, with a link that hears what arrives.
class OpenPort {
  public:
    // Settings must be applied before Open; without baud the port keeps the speed its settings
    // already hold. A throw here skips ~OpenPort, so Close is never called for a port that did not
    // open.
    OpenPort(const std::string& name, std::optional<int> baud) {
        port_.Settings().setPortName(name);
        if (baud) port_.Settings().setBaudRate(*baud);
        if (!port_.Open()) fail(name + ": cannot open the port: " + port_.LastError().text, Failed);
    }
    // Detaches the link before closing the port, the reverse of the order listen uses.
    ~OpenPort() {
        link_.setPort(nullptr);
        port_.Close();
    }

    // Runs on the reader thread.
    void listen(TDataEvent onReceive) {
        // The handler is installed before the port is attached, so the very first chunk already
        // has a receiver.
        link_.OnReceiveData = std::move(onReceive);
        link_.setPort(&port_);
    }
    TPort& port() { return port_; }

  private:
    TPort port_;
    TPortLink link_;
};

// The log is opened, and may fail, before the port is touched; it is truncated on each run and
// written in binary so the raw bytes pass through unchanged.
void monitor(const std::string& portName, std::optional<int> baud, const std::string& logPath) {
    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::binary | std::ios::trunc);
        if (!log) fail(logPath + ": cannot write the log", Failed);
    }
    RealTimeEventLoop loop;
    InterruptWaiter interrupt(loop);
    // Running byte count, passed as the dump's start offset, so the rows continue across chunks:
    // after a 16-byte chunk the next one starts at offset 16.
    std::size_t total = 0;
    {
        OpenPort port(portName, baud);
        // Runs on the reader thread: it only takes the arrival time and hands a copy of the chunk
        // to the loop, so cout, total and the log are touched by the loop thread alone.
        port.listen([&](const Bytes& data) {
            const auto at = std::chrono::system_clock::now();
            // loop, total and log are captured by reference; they are declared before the port, so
            // they outlive both the port and the final processPendingEvents.
            loop.post([&, data, at] {
                const std::string time = timeOfDay(at);
                std::cout << '[' << time << "] " << data.size() << " bytes\n"
                          << FormatHexDump(data, OffsetDigits, total) << std::flush;
                total += data.size();
                if (log.is_open()) {
                    // Each record is the time, "rx" and the size on one line, then the raw bytes
                    // and a newline; the flush keeps the log complete if the process is killed.
                    log << time << " rx " << data.size() << '\n' << data << '\n';
                    log.flush();
                }
            });
        });
        // Only now: what arrives before the listener is attached would be lost to the user.
        std::cerr << "monitoring " << portName << " at " << port.port().Settings().BaudRate()
                  << " bit/s; Ctrl+C ends\n";
        // Blocks until the loop is stopped; the message above tells the user that Ctrl+C ends it.
        loop.run();
    }
    // Leaving the block closed the port; chunks posted but not yet run are printed now, while
    // total and the log still exist.
    loop.processPendingEvents();  // chunks that came before the port closed
    std::cerr << "closed " << portName << '\n';
}

// Exactly one of text and hex is set: the callback checks that one is given, and CLI11 excludes
// giving both, so *hex is only read when text is empty.
void send(const std::string& portName, std::optional<int> baud,
          const std::optional<std::string>& text, const std::optional<std::string>& hex,
          std::uint32_t waitMs, bool raw) {
    const SendPayload payload =
        text ? BuildSendPayload(*text, SendFormat::Ascii) : BuildSendPayload(*hex, SendFormat::Bin);
    // badPosition counts from zero; the message counts from one.
    if (payload.badPosition)
        fail("--hex: character " + std::to_string(*payload.badPosition + 1) +
                 " is not a hexadecimal digit; nothing sent",
             BadInput);
    RealTimeEventLoop loop;
    std::mutex mutex;
    // Filled on the reader thread and read here after the port closes, so every access takes the
    // mutex.
    Bytes received;
    {
        OpenPort port(portName, baud);
        port.listen([&](const Bytes& data) {
            std::lock_guard lock(mutex);
            received += data;
        });
        // An empty payload sends nothing, but the port is still heard for the full wait.
        if (!payload.bytes.empty()) port.port().SendData(payload.bytes);
        // The predicate never reports completion, so only the waitMs limit ends the wait.
        loop.runUntil([] { return false; }, waitMs);
    }
    std::lock_guard lock(mutex);
    // --raw writes the received bytes unchanged to stdout; otherwise they are printed as a hex
    // dump starting at offset 0.
    if (raw) {
        std::cout.write(received.data(), static_cast<std::streamsize>(received.size()));
    } else {
        std::cout << FormatHexDump(received, OffsetDigits);
    }
    std::cout.flush();
}

}  // namespace

// One Options object serves every subcommand: the callbacks hold the shared_ptr, so the fields
// that CLI11 writes outlive this function. checksum and testframe share format, monitor and send
// share port and baud.
void addTerminalCommands(CLI::App& app) {
    struct Options {
        std::string text;
        std::string format = "ascii";
        std::string item;
        std::string number;
        std::string port;
        std::optional<int> baud;
        std::string log;
        std::optional<std::string> sendText;
        std::optional<std::string> sendHex;
        std::uint32_t waitMs = 500;
        bool raw = false;
    };
    auto o = std::make_shared<Options>();

    auto* sum = app.add_subcommand("checksum", "Print the terminal's checksum report of a text");
    sum->add_option("TEXT", o->text, "hex digit pairs (a frame body in ascii, bytes in bin)")
        ->required();
    sum->add_option("--format", o->format, "ascii (default) or bin");
    sum->callback([o] { checksum(o->text, o->format); });

    auto* frame = app.add_subcommand("testframe", "Print a test frame of the terminal's send menu");
    frame
        ->add_option("ITEM", o->item,
                     "zereda, mercury200, mercury230, psc, set4tm-cs, set4tm-crc or ce68")
        ->required();
    frame->add_option("N", o->number, "network number")->required();
    frame->add_option("--format", o->format, "the format in force: ascii (default) or bin");
    frame->callback([o] { testFrame(o->item, o->number, o->format); });

    auto* mon = app.add_subcommand("monitor", "Print all traffic of a port as hex-dump rows");
    mon->add_option("-p,--port", o->port, "Serial port (a device name or a path)")->required();
    mon->add_option("-b,--baud", o->baud, "line speed in bit/s");
    mon->add_option("--log", o->log, "also write each chunk's time, size and raw bytes here");
    mon->callback([o] { monitor(o->port, o->baud, o->log); });

    auto* snd = app.add_subcommand("send", "Send a frame as the terminal does, print the answer");
    snd->add_option("-p,--port", o->port, "Serial port (a device name or a path)")->required();
    // The 9600 default is applied in the callback through value_or; monitor applies none and keeps
    // the port's configured speed.
    snd->add_option("-b,--baud", o->baud, "line speed in bit/s (default 9600)");
    auto* text = snd->add_option("--text", o->sendText, "text to send; CR LF is added");
    auto* hex = snd->add_option("--hex", o->sendHex, "bytes as hex digit pairs, no separators");
    text->excludes(hex);
    snd->add_option("--wait", o->waitMs, "milliseconds to collect the answer (default 500)");
    snd->add_flag("--raw", o->raw, "write the received bytes themselves");
    snd->callback([o] {
        if (!o->sendText && !o->sendHex) fail("give --text or --hex", BadInput);
        send(o->port, o->baud.value_or(DefaultSendBaud), o->sendText, o->sendHex, o->waitMs,
             o->raw);
    });
}

}  // namespace voz::cli
