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

#include "base/trim.h"
#include "cli/commands.h"
#include "cli/offline_form.h"
#include "config/fe_stream.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr int Failed = 1;
// Longer than any operation can take: the engine always ends by itself.
constexpr std::uint32_t OperationLimitMs = 60 * 60 * 1000;
constexpr std::string_view NoBaudText = "Error determinating Baud";
constexpr std::string_view DetectedPrefix = "Скорость=";
constexpr std::string_view VersionPrefix = "Версия: ";

[[noreturn]] void fail(const std::string& reason) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(Failed);
}

// The engine's status texts on stderr: a bar redrawn in place on a terminal, one line per
// text otherwise.
class ProgressPrinter {
  public:
    explicit ProgressPrinter(const StatusBar& status)
        : status_(status), terminal_(isatty(STDERR_FILENO) == 1) {}

    void show() {
        const std::string& text = status_.SimpleText();
        if (text.empty() || text == last_) return;
        last_ = text;
        const std::optional<int> percent = percentOf(text);
        if (!terminal_) {
            std::cerr << text << '\n';
            return;
        }
        if (!percent) {
            endBar();
            std::cerr << text << '\n';
            return;
        }
        constexpr int Width = 30;
        const int filled = std::clamp(*percent, 0, 100) * Width / 100;
        std::cerr << "\r\033[K[" << std::string(filled, '#') << std::string(Width - filled, '.')
                  << "] " << text << std::flush;
        barShown_ = true;
    }

    void endBar() {
        if (barShown_) std::cerr << '\n';
        barShown_ = false;
    }

  private:
    // The percentage of a read or write progress text.
    static std::optional<int> percentOf(const std::string& text) {
        for (const std::string_view prefix : {"Reading ", "Writing "}) {
            if (text.rfind(prefix, 0) != 0) continue;
            try {
                return std::stoi(text.substr(prefix.size()));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    const StatusBar& status_;
    bool terminal_;
    bool barShown_ = false;
    std::string last_;
};

// One modem operation of the main form, run headless on PORT.
class ModemSession {
  public:
    ModemSession(const std::string& port, std::optional<int> baud, bool remote) : port_(port) {
        TForm1& form = offline_.form;
        form.Port1.Settings().setPortName(port);
        if (baud) form.Port1.Settings().setBaudRate(*baud);
        form.CheckBox1.setChecked(remote);
        // The engine would only report a silent line: say at once that there is none.
        if (!form.Port1.Open()) fail(port + ": cannot open the port");
    }

    TForm1& form() { return offline_.form; }
    OfflineForm& offline() { return offline_; }
    const std::string& status() const { return offline_.form.StatusBar1.SimpleText(); }

    // Starts the operation with a tool button or handler and runs the loop until the engine
    // is idle again; exits with the last status text unless `succeeded` says otherwise.
    void run(const std::function<void()>& start, const std::function<bool()>& succeeded) {
        TForm1& form = offline_.form;
        ProgressPrinter progress(form.StatusBar1);
        const auto subscription = form.StatusBar1.subscribe([&] { progress.show(); });
        const std::size_t messagesBefore = offline_.ui.messages().size();
        start();
        const bool ended = offline_.loop.runUntil(
            [&] { return !form.Timer1.Enabled() || status() == NoBaudText; }, OperationLimitMs);
        form.StatusBar1.unsubscribe(subscription);
        progress.endBar();
        if (offline_.ui.messages().size() > messagesBefore)
            fail(offline_.ui.messages().back().text);
        if (!ended) fail(port_ + ": the operation did not end");
        if (!succeeded()) fail(status().empty() ? "failed" : status());
    }

  private:
    std::string port_;
    OfflineForm offline_;
};

bool statusIs(ModemSession& session, std::string_view text) {
    return session.status() == text;
}

void saveRaw(const std::string& path, const Bytes& bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, error)) fail(path + ": " + error);
}

struct PortOptions {
    std::string port;
    std::optional<int> baud;
    bool remote = false;
};

enum class PortUse { Detect, Local, LocalOrRemote };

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

void detect(const PortOptions& o, bool json) {
    ModemSession session(o.port, std::nullopt, false);
    TForm1& form = session.form();
    session.run([&] { form.ToolButton4.click(); },
                [&] { return session.status().rfind(DetectedPrefix, 0) == 0; });
    const int baud = form.Port1.Settings().BaudRate();
    const std::string version = form.ST_Version.Caption().substr(VersionPrefix.size());
    if (json)
        std::cout << Json{{"baud", baud}, {"version", version}}.dump() << '\n';
    else
        std::cout << baud << " bit/s, version " << version << '\n';
}

void readModem(const PortOptions& o, std::optional<int> pages, const std::string& out,
               const std::string& raw) {
    ModemSession session(o.port, o.baud, o.remote);
    TForm1& form = session.form();
    if (pages) form.SE_EEPROM.setValue(*pages);
    session.run([&] { form.ToolButton2.click(); }, [&] { return statusIs(session, "Read OK"); });
    if (!raw.empty()) saveRaw(raw, form.ReadImage);
    session.offline().save(out);
}

// Reads the modem back and compares it with the image just written.
void verify(ModemSession& session) {
    TForm1& form = session.form();
    const Bytes written = form.WriteImage;
    // Read at least as far as the image goes.
    const auto bytes = static_cast<std::int64_t>(written.size());
    if (bytes > form.ReadSize())
        form.SE_EEPROM.setValue(static_cast<double>((bytes - 511 + 255) / 256));
    session.run([&] { form.ToolButton2.click(); }, [&] { return statusIs(session, "Read OK"); });
    const Bytes& read = form.ReadImage;
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (i >= read.size() || read[i] != written[i]) differing.push_back(i);
    if (differing.empty()) {
        std::cerr << "Verified " << written.size() << " bytes\n";
        return;
    }
    constexpr std::size_t Shown = 8;
    std::string list;
    for (std::size_t i = 0; i < std::min(Shown, differing.size()); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(differing[i]);
    if (differing.size() > Shown) list += ", ...";
    fail("Verify failed: " + std::to_string(differing.size()) + " bytes differ, at addresses " +
         list);
}

void writeModem(const PortOptions& o, const std::string& file, bool check) {
    ModemSession session(o.port, o.baud, o.remote);
    session.offline().load(file, Failed);
    TForm1& form = session.form();
    session.run([&] { form.ToolButton1.click(); }, [&] { return statusIs(session, "Write OK"); });
    if (check) verify(session);
}

void resetModem(const PortOptions& o) {
    ModemSession session(o.port, o.baud, false);
    // An answered reset leaves no text; silence or a refusal leaves its own.
    session.run([&] { session.form().ToolButton5.click(); },
                [&] { return session.status().empty(); });
}

void setPath(const PortOptions& o, std::optional<int> own, const std::vector<std::string>& path) {
    ModemSession session(o.port, o.baud, false);
    TForm1& form = session.form();
    if (own) form.E_RadioNetID.setText(std::to_string(*own));
    std::string text;
    for (const std::string& address : path) text += (text.empty() ? "" : " ") + address;
    form.E_CustomPath.setText(text);
    session.run([&] { form.Button2.click(); },
                [&] { return statusIs(session, "Установка пути выполнена"); });
}

void openChannel(const PortOptions& o, int route) {
    ModemSession session(o.port, o.baud, false);
    TForm1& form = session.form();
    // The menu acts on the grid row under the mouse; row 1 holds route 0.
    form.SGContextPopup(route + 1);
    session.run([&] { form.runGuarded([&] { form.OpenChannal1Click(); }); },
                [&] { return statusIs(session, "OK"); });
}

void search(const PortOptions& o, int from, int to, std::optional<int> own, bool json) {
    ModemSession session(o.port, o.baud, false);
    TForm1& form = session.form();
    if (own) form.E_RadioNetID.setText(std::to_string(*own));
    form.SE_SearchFrom.setValue(from);
    form.SE_SearchTO.setValue(to);
    session.run([&] { form.Button3.click(); }, [&] { return statusIs(session, "поиск окончен"); });
    Json found = Json::array();
    for (const ListView::Item& item : form.LV_Neighbours.Items()) {
        const std::string path = trimBlanks(item.Caption);
        const int ms = std::stoi(item.SubItems.at(0));
        if (json)
            found.push_back({{"path", path}, {"time_ms", ms}});
        else
            std::cout << path << '\t' << ms << " ms\n";
    }
    if (json) std::cout << found.dump(2) << '\n';
}

}  // namespace

void addModemCommands(CLI::App& app) {
    static PortOptions port;
    static bool json = false, check = false;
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
    writeCmd->add_flag("--verify", check, "Read the modem back and compare");
    writeCmd->callback([] { writeModem(port, file, check); });

    auto* resetCmd =
        addPortOptions(app.add_subcommand("reset", "Reset the modem"), port, PortUse::Local);
    resetCmd->callback([] { resetModem(port); });

    auto* pathCmd = addPortOptions(
        app.add_subcommand("path", "Set a radio path: relays in order, then the target"), port,
        PortUse::Local);
    pathCmd->add_option("--own", own, "Own radio address (default 1)")->check(CLI::Range(0, 255));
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
    searchCmd->add_option("--to", to, "Last address")->required()->check(CLI::Range(1, 254));
    searchCmd->add_option("--own", own, "Own radio address (default 1)")->check(CLI::Range(0, 255));
    searchCmd->add_flag("--json", json, "Print JSON");
    searchCmd->callback([] { search(port, from, to, own, json); });
}

}  // namespace voz::cli
