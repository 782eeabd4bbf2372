/*
 * Adds the modem subcommands. Each builds a ModemSession on the given port, starts one ModemEngine
 * operation, and runs the real-time loop until the engine's finished signal delivers a result.
 * Progress signals are drawn on stderr by ProgressPrinter. Any failure prints its reason and
 * throws CLI::RuntimeError with exit code 1. Reading decodes the memory image and saves it as a
 * configuration file. Writing loads and encodes a file first, then sends the bytes and can read
 * them back to compare. Option values sit in static variables shared by all these subcommands.
 */
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/realtime_event_loop.h"
#include "base/signal.h"
#include "base/trim.h"
#include "cli/commands.h"
#include "config/fe_stream.h"
#include "modem/address_list.h"
#include "modem/modem_configuration.h"
#include "modem/modem_engine.h"
#include "port/port.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

// Exit status used by fail. The thrown CLI::RuntimeError carries it back through CLI11_PARSE in
// main.
constexpr int Failed = 1;
// Longer than any operation can take: the engine always ends by itself.
constexpr std::uint32_t OperationLimitMs = 60 * 60 * 1000;

// Being [[noreturn]], it lets encodeOrFail and addressesOf end their catch blocks without a return
// statement.
[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(Failed);
}

// The engine's status texts on stderr: a bar redrawn in place on a terminal, one line per
// text otherwise.
class ProgressPrinter {
  public:
    // isatty returns 1 only when stderr is a terminal. This flag alone chooses between a redrawn
    // bar and plain lines.
    ProgressPrinter() : terminal_(isatty(STDERR_FILENO) == 1) {}
    // Ends a bar still on screen, so that later output starts on its own line.
    ~ProgressPrinter() { endBar(); }

    void show(const ModemProgress& shown) {
        const std::string& text = shown.text;
        // Repeats of the previous text are dropped even when only the percent changed, so such a
        // signal redraws nothing.
        if (text.empty() || text == last_) return;
        last_ = text;
        const std::optional<int>& percent = shown.percent;
        // Off a terminal the percent is ignored, and each new text becomes its own line.
        if (!terminal_) {
            std::cerr << text << '\n';
            return;
        }
        // A text without a percent ends any bar first, so the message is printed on a fresh line
        // rather than over the bar.
        if (!percent) {
            endBar();
            std::cerr << text << '\n';
            return;
        }
        constexpr int Width = 30;
        // Width is 30 characters. For example, percent 47 gives 47*30/100 = 14 '#' and 16 '.'.
        // Values outside 0..100 are clamped first, so 150 draws a full bar and -5 an empty one.
        const int filled = std::clamp(*percent, 0, 100) * Width / 100;
        // \r returns to the line start and \033[K clears it, so each redraw replaces the previous
        // bar. No newline is written until endBar.
        std::cerr << "\r\033[K[" << std::string(filled, '#') << std::string(Width - filled, '.')
                  << "] " << text << std::flush;
        barShown_ = true;
    }

    void endBar() {
        if (barShown_) std::cerr << '\n';
        barShown_ = false;
    }

  private:
    bool terminal_;
    bool barShown_ = false;
    // The text shown most recently, used to drop repeats.
    std::string last_;
};

// The modem engine on one port, headless on the real-time loop.
class ModemSession {
  public:
    // The baud rate is set only when given; otherwise the port keeps its own setting. The remote
    // choice reaches the engine before any operation starts.
    ModemSession(const std::string& port, std::optional<int> baud, bool remote) : port_(port) {
        serial_.Settings().setPortName(port);
        if (baud) serial_.Settings().setBaudRate(*baud);
        engine_.setRemote(remote);
    }

    ModemEngine& engine() { return engine_; }
    TPort& port() { return serial_; }

    // Starts an operation and runs the loop until it finishes; a failure exits with the
    // result's text.
    ModemResult run(const std::function<void()>& start) {
        ProgressPrinter printer;
        std::optional<ModemResult> result;
        // The finished handler copies the result, and a stored result is the loop's stop condition
        // below.
        Subscription<const ModemProgress&> shown(
            engine_.progress, [&](const ModemProgress& progress) { printer.show(progress); });
        Subscription<const ModemResult&> ended(engine_.finished,
                                               [&](const ModemResult& r) { result = r; });
        // start is called only after both handlers are connected, so signals emitted from within
        // start are caught too.
        start();
        // OperationLimitMs is 60*60*1000 = 3,600,000 ms, one hour. If the loop returns with no
        // result, the run fails as not ended.
        loop_.runUntil([&] { return result.has_value(); }, OperationLimitMs);
        printer.endBar();
        // The port is closed before the result is checked, so it is closed on failure as well as
        // on success.
        serial_.Close();
        if (!result) fail(port_ + ": the operation did not end");
        // A failure without text still gets the reason "failed". A successful result's text is
        // printed to stderr as information.
        if (!result->ok()) fail(result->text.empty() ? "failed" : result->text);
        if (!result->text.empty()) std::cerr << result->text << '\n';
        return *result;
    }

  private:
    std::string port_;
    RealTimeEventLoop loop_;
    TPort serial_;
    ModemEngine engine_{loop_, serial_};
};

// A configuration file that can be written to a modem; partial ones only when forced.
ModemConfiguration loadForWriting(const std::string& path, bool force) {
    const LoadedConfiguration loaded = loadConfigurationFile(path);
    // Whatever ok() rejects fails here with the loader's message. A partial load is judged
    // separately just below.
    if (!loaded.ok()) fail(path + ": " + loaded.message);
    // A partial file is refused unless forced. When forced, its message is still printed, and the
    // configuration is returned as loaded.
    if (loaded.status == LoadedConfiguration::Status::Partial) {
        if (!force) fail(path + ": " + loaded.message + " (--force writes it all the same)");
        std::cerr << path << ": " << loaded.message << '\n';
    }
    return loaded.configuration;
}

// Turns an exception thrown by encodeImage into a failure that prints its text.
Bytes encodeOrFail(const ModemConfiguration& configuration) {
    try {
        return encodeImage(configuration);
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

// Writes through WriteFileAtomically, and prints the error text it fills in after the path.
void saveOrFail(const std::string& path, std::string_view bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, error)) fail(path + ": " + error);
}

// Filled by addPortOptions. baud stays empty unless --baud is given.
struct PortOptions {
    std::string port;
    std::optional<int> baud;
    bool remote = false;
};

// Which port options a subcommand accepts: Detect takes only --port, Local adds --baud, and
// LocalOrRemote adds --baud and --remote.
enum class PortUse { Detect, Local, LocalOrRemote };

// Returns the subcommand it was given, so a call can wrap add_subcommand and keep adding options
// to the result.
CLI::App* addPortOptions(CLI::App* cmd, PortOptions& o, PortUse use) {
    cmd->add_option("-p,--port", o.port, "Serial port (COMn, a device name or a path)")->required();
    if (use != PortUse::Detect)
        cmd->add_option("-b,--baud", o.baud, "Line speed in bit/s (default: the port's 19200)")
            ->check(CLI::Range(1, 4000000));
    if (use == PortUse::LocalOrRemote)
        cmd->add_flag("--remote", o.remote,
                      "Talk to the remote modem through the local one (\"Удаленный VOZ\")");
    return cmd;
}

// Detect starts with no baud rate and remote off. The speed it prints comes from the result, not
// from the user.
void detect(const PortOptions& o, bool json) {
    ModemSession session(o.port, std::nullopt, false);
    const ModemResult result = session.run([&] { session.engine().detect(); });
    // One object with baud first and version second; ordered_json keeps that insertion order in
    // the output.
    if (json)
        std::cout << Json{{"baud", result.baudRate}, {"version", result.version}}.dump() << '\n';
    else
        std::cout << result.baudRate << " bit/s, version " << result.version << '\n';
}

// A read takes long: outputs that cannot be written are refused before it starts.
void checkOutput(const std::string& path) {
    std::string error;
    if (!CheckOutputFile(path, error)) fail(error);
}

void readModem(const PortOptions& o, std::optional<int> pages, const std::string& out,
               const std::string& raw) {
    checkOutput(out);
    if (!raw.empty()) checkOutput(raw);
    ModemSession session(o.port, o.baud, o.remote);
    // With no --eeprom-pages given, the engine is asked to read 0 pages.
    const ModemResult result = session.run([&] { session.engine().read(pages.value_or(0)); });
    const DecodedConfiguration decoded = decodeImage(result.image);
    // Without a root section the decoded configuration holds defaults. Saving them is only warned
    // about and does not fail.
    if (!decoded.rootLoaded)
        std::cerr << "The modem's memory holds no configuration image: defaults are saved\n";
    // The raw image, the bytes exactly as read, is saved before the converted file.
    if (!raw.empty()) saveOrFail(raw, result.image);
    saveOrFail(out, encodeOrFail(decoded.configuration));
}

// Reads back what was just written and compares.
void verify(ModemSession& session, const Bytes& written) {
    // Asks back exactly as many bytes as were written, in a second run on the same session.
    const auto count = static_cast<std::int32_t>(written.size());
    const Bytes read = session.run([&] { session.engine().readBytes(count); }).image;
    std::vector<std::size_t> differing;
    // Bytes missing from a short read count as differing. For example, writing 100 bytes and
    // reading 90 marks at least addresses 90..99.
    for (std::size_t i = 0; i < written.size(); ++i)
        if (i >= read.size() || read[i] != written[i]) differing.push_back(i);
    if (differing.empty()) {
        std::cerr << "Verified " << written.size() << " bytes\n";
        return;
    }
    // At most 8 addresses are listed. With 10 differences the message gives the count 10 and the
    // first 8 addresses, followed by ", ...".
    constexpr std::size_t Shown = 8;
    std::string list;
    for (std::size_t i = 0; i < std::min(Shown, differing.size()); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(differing[i]);
    if (differing.size() > Shown) list += ", ...";
    fail("Verify failed: " + std::to_string(differing.size()) + " bytes differ, at addresses " +
         list);
}

void writeModem(const PortOptions& o, const std::string& file, bool check, bool force) {
    // The file is loaded and encoded before the port is touched, so a bad file fails without
    // talking to the modem.
    const Bytes image = encodeOrFail(loadForWriting(file, force));
    ModemSession session(o.port, o.baud, o.remote);
    session.run([&] { session.engine().write(image); });
    // Verification only happens after the write run succeeded, because run fails and throws
    // otherwise.
    if (check) verify(session, image);
}

void resetModem(const PortOptions& o) {
    // Reset, path, open-channel and search pass remote as false; their subcommands are added with
    // PortUse::Local and so have no --remote flag.
    ModemSession session(o.port, o.baud, false);
    session.run([&] { session.engine().reset(); });
}

// Joins the own address and the path with spaces and adds a trailing space before
// ParseAddressList. For example, own 1 and path 5 7 give "1 5 7 ". A parse exception becomes a
// failure with its text.
Bytes addressesOf(int own, const std::vector<std::string>& path) {
    std::string text = std::to_string(own);
    for (const std::string& address : path) text += " " + address;
    try {
        return ParseAddressList(text + " ");
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void setPath(const PortOptions& o, std::optional<int> own, const std::vector<std::string>& path) {
    // Without --own, the own address is 1.
    const Bytes addresses = addressesOf(own.value_or(1), path);
    ModemSession session(o.port, o.baud, false);
    session.run([&] { session.engine().setPath(addresses); });
}

void openChannel(const PortOptions& o, int route) {
    ModemSession session(o.port, o.baud, false);
    // ROUTE is range-checked to 0..255, so the uint8_t cast keeps its value.
    session.run([&] { session.engine().openChannel(static_cast<std::uint8_t>(route)); });
}

void search(const PortOptions& o, int from, int to, std::optional<int> own, bool json) {
    ModemSession session(o.port, o.baud, false);
    session.run([&] {
        // The option ranges of 1..254 and 0..255 keep these casts lossless. from and to are passed
        // as given, without being compared.
        session.engine().search(static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                                static_cast<std::uint8_t>(own.value_or(1)));
    });
    Json found = Json::array();
    // The found paths are read from the engine after the run. Each path text is trimmed and its
    // time text is converted with std::stoi.
    for (const FoundPath& path : session.engine().foundPaths()) {
        const std::string route = trimBlanks(path.path);
        const int ms = std::stoi(path.time);
        if (json)
            found.push_back({{"path", route}, {"time_ms", ms}});
        else
            std::cout << route << '\t' << ms << " ms\n";
    }
    // With --json, all paths are printed at the end as one indented array, which is [] when none
    // were found. Plain output prints each path as it is read.
    if (json) std::cout << found.dump(2) << '\n';
}

}  // namespace

void addModemCommands(CLI::App& app) {
    // These are static so that the variables CLI11 binds and the captureless callbacks that read
    // them stay valid after this function returns. Subcommands share them, because main requires
    // exactly one subcommand per invocation.
    static PortOptions port;
    static bool json = false, check = false, force = false;
    static std::optional<int> pages, own;
    static std::string out, raw, file;
    static std::vector<std::string> path;
    static int route = 0, from = 1, to = 16;

    auto* detectCmd = addPortOptions(
        app.add_subcommand("detect", "Find the modem's line speed and firmware version"), port,
        PortUse::Detect);
    detectCmd->add_flag("--json", json, "Print JSON");
    detectCmd->callback([] { detect(port, json); });

    auto* readCmd =
        addPortOptions(app.add_subcommand("read", "Read the modem's configuration into a file"),
                       port, PortUse::LocalOrRemote);
    readCmd->add_option("--eeprom-pages", pages, "Memory size in 256-byte pages (default 0)")
        ->check(CLI::Range(0, 255));
    readCmd->add_option("-o,--output", out, "Configuration file to write (.voz)")->required();
    readCmd->add_option("--raw", raw, "Also save the bytes read, unchanged");
    readCmd->callback([] { readModem(port, pages, out, raw); });

    auto* writeCmd =
        addPortOptions(app.add_subcommand("write", "Write a configuration file into the modem"),
                       port, PortUse::LocalOrRemote);
    writeCmd->add_option("FILE", file, "Configuration file (.voz)")->required();
    writeCmd->add_flag("--verify", check, "Read the written bytes back and compare");
    writeCmd->add_flag("--force", force, "Write a file that lacks some sections (defaults)");
    writeCmd->callback([] { writeModem(port, file, check, force); });

    auto* resetCmd =
        addPortOptions(app.add_subcommand("reset", "Reset the modem"), port, PortUse::Local);
    resetCmd->callback([] { resetModem(port); });

    auto* pathCmd = addPortOptions(
        app.add_subcommand("path", "Set a radio path: relays in order, then the target"), port,
        PortUse::Local);
    pathCmd->add_option("--own", own, "Own radio address (default 1)")->check(CLI::Range(0, 255));
    // ADDR collects all remaining positional values in order, and they are passed to addressesOf
    // after the own address.
    pathCmd->add_option("ADDR", path, "Radio addresses")->required();
    pathCmd->callback([] { setPath(port, own, path); });

    auto* channelCmd = addPortOptions(
        app.add_subcommand("open-channel", "Open a channel over a route stored in the modem"), port,
        PortUse::Local);
    channelCmd->add_option("ROUTE", route, "Route number")->required()->check(CLI::Range(0, 255));
    channelCmd->callback([] { openChannel(port, route); });

    auto* searchCmd =
        addPortOptions(app.add_subcommand("search", "Search neighbour modems in an address range"),
                       port, PortUse::Local);
    searchCmd->add_option("--from", from, "First address")->required()->check(CLI::Range(1, 254));
    // Both ends of the range are required, so the initial 1 and 16 never reach search.
    searchCmd->add_option("--to", to, "Last address")->required()->check(CLI::Range(1, 254));
    searchCmd->add_option("--own", own, "Own radio address (default 1)")->check(CLI::Range(0, 255));
    searchCmd->add_flag("--json", json, "Print JSON");
    searchCmd->callback([] { search(port, from, to, own, json); });
}

}  // namespace voz::cli
