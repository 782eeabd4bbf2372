#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/number_text.h"
#include "base/realtime_event_loop.h"
#include "cli/commands.h"
#include "cli/concentrator_cli.h"
#include "cli/stop_signal.h"
#include "config/fe_stream.h"
#include "devices/configuration_file.h"
#include "devices/zereda.h"
#include "port/port.h"
#include "sim/simulated_concentrator.h"
#include "terminal/send_payload.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;
using zereda::MemoryKind;
using zereda::Model;

// Decimal, or hexadecimal after "0x".
std::int64_t number(const std::string& text, const char* what, std::int64_t max) {
    std::int64_t value = 0;
    try {
        value = StrToInt(text);
    } catch (const ConversionError&) {
        fail(std::string(what) + ": \"" + text + "\" is not a number", ExitBadInput);
    }
    if (value < 0 || value > max)
        fail(std::string(what) + ": " + text + " is out of range 0.." + std::to_string(max),
             ExitBadInput);
    return value;
}

Bytes hexArgument(const std::string& text, const char* what) {
    auto bytes = fromHex(text);
    if (!bytes) fail(std::string(what) + ": \"" + text + "\" is not hex bytes", ExitBadInput);
    return *bytes;
}

const std::map<std::string, MemoryKind> Memories{
    {"ram", MemoryKind::Ram}, {"flash", MemoryKind::Flash}, {"eprom", MemoryKind::Eprom}};

void printJsonOr(bool json, const Json& value, const std::string& text) {
    if (json)
        std::cout << value.dump() << '\n';
    else
        std::cout << text << '\n';
}

// --- conc subcommands ---

void addVersion(CLI::App& conc) {
    auto o = std::make_shared<ConnectionOptions>();
    auto json = std::make_shared<bool>(false);
    auto* cmd = conc.add_subcommand("version", "Read the version text");
    addConnectionOptions(*cmd, *o);
    cmd->add_flag("--json", *json, "print JSON");
    cmd->callback([o, json] {
        ConcentratorSession s(*o);
        TVersion v;
        s.device().ReadVersion(v);
        s.check();
        const std::string text = s.device().AnswerBytes();
        printJsonOr(
            *json,
            Json{{"text", text}, {"major", v.Major}, {"minor", v.Minor}, {"suffix", v.Suffix}},
            text);
    });
}

void addClock(CLI::App& conc) {
    auto o = std::make_shared<ConnectionOptions>();
    auto json = std::make_shared<bool>(false);
    auto* cmd = conc.add_subcommand("clock", "Read the concentrator's clock");
    addConnectionOptions(*cmd, *o);
    cmd->add_flag("--json", *json, "print JSON");
    cmd->callback([o, json] {
        ConcentratorSession s(*o);
        const TDateTime time = s.device().ReadClock();
        s.check();
        printJsonOr(*json, Json{{"time", FormatDateTime(time)}}, FormatDateTime(time));
    });
}

void addSetClock(CLI::App& conc) {
    auto o = std::make_shared<ConnectionOptions>();
    auto now = std::make_shared<bool>(false);
    auto time = std::make_shared<std::string>();
    auto* cmd = conc.add_subcommand("set-clock", "Set the concentrator's clock");
    addConnectionOptions(*cmd, *o);
    auto* nowFlag = cmd->add_flag("--now", *now, "the computer's time");
    auto* timeArg = cmd->add_option("TIME", *time, "YYYY-MM-DD HH:MM:SS");
    nowFlag->excludes(timeArg);
    cmd->callback([o, now, time] {
        if (!*now && time->empty()) fail("give --now or TIME", ExitBadInput);
        std::optional<TDateTime> value = *now ? NowDateTime() : ParseDateTime(*time);
        if (!value) fail("\"" + *time + "\" is not YYYY-MM-DD HH:MM:SS", ExitBadInput);
        ConcentratorSession s(*o);
        s.device().SetClock(*value);
        s.check();
    });
}

void addSelfTest(CLI::App& conc) {
    auto o = std::make_shared<ConnectionOptions>();
    auto json = std::make_shared<bool>(false);
    auto* cmd = conc.add_subcommand("selftest", "Read the self-test flags");
    addConnectionOptions(*cmd, *o);
    cmd->add_flag("--json", *json, "print JSON");
    cmd->callback([o, json] {
        ConcentratorSession s(*o);
        TSelfTestFlags flags{};
        s.device().ReadSelfTest(flags);
        s.check();
        Json list = Json::array();
        std::string text;
        for (bool f : flags) {
            list.push_back(f);
            text += f ? '1' : '0';
        }
        printJsonOr(*json, Json{{"flags", list}}, text);
    });
}

void addRecordCommand(CLI::App& conc, const char* name, const char* help, bool capacity) {
    auto o = std::make_shared<ConnectionOptions>();
    auto base = std::make_shared<std::optional<unsigned>>();
    auto* cmd = conc.add_subcommand(name, help);
    addConnectionOptions(*cmd, *o);
    cmd->add_option("--base", *base, "archive (base) number")->check(CLI::Range(0u, 255u));
    cmd->callback([o, base, capacity] {
        ConcentratorSession s(*o);
        if (*base) s.rc().Eprom().CurrentBase = static_cast<std::uint8_t>(**base);
        const std::int32_t value =
            capacity ? s.device().RecordCapacity() : s.device().CurrentRecordNumber();
        s.check();
        std::cout << value << '\n';
    });
}

struct MemoryOptions {
    ConnectionOptions connection;
    MemoryKind memory = MemoryKind::Ram;
    std::string address = "0";
    std::string count;
    std::string output;
    std::string input;
    std::string key;
};

void addMemoryOption(CLI::App& cmd, MemoryOptions& o) {
    cmd.add_option("--memory", o.memory, "ram, flash or eprom")
        ->required()
        ->transform(CLI::CheckedTransformer(Memories, CLI::ignore_case));
    cmd.add_option("--addr", o.address, "start address")->required();
}

void addReadMem(CLI::App& conc) {
    auto o = std::make_shared<MemoryOptions>();
    auto* cmd = conc.add_subcommand("read-mem", "Read memory into a file (raw bytes)");
    addConnectionOptions(*cmd, o->connection);
    addMemoryOption(*cmd, *o);
    cmd->add_option("--count", o->count, "number of bytes")->required();
    cmd->add_option("-o,--output", o->output, "output file")->required();
    cmd->callback([o] {
        const auto address = static_cast<std::uint32_t>(number(o->address, "--addr", 0xFFFFFF));
        const auto count = static_cast<std::uint32_t>(number(o->count, "--count", 0x1000000));
        ConcentratorSession s(o->connection);
        std::string hex;
        s.device().ReadBlocks(address, count, hex, static_cast<std::uint8_t>(o->memory));
        s.check();
        writeFileOrFail(o->output, *fromHex(hex));
    });
}

void addWriteMem(CLI::App& conc) {
    auto o = std::make_shared<MemoryOptions>();
    auto* cmd = conc.add_subcommand("write-mem", "Write a file (raw bytes) into memory");
    addConnectionOptions(*cmd, o->connection);
    addMemoryOption(*cmd, *o);
    cmd->add_option("FILE", o->input, "file to write")->required()->check(CLI::ExistingFile);
    cmd->add_option("--key", o->key, "key byte in hex (default: from the serial number)");
    cmd->callback([o] {
        const auto address = static_cast<std::uint32_t>(number(o->address, "--addr", 0xFFFFFF));
        std::optional<std::uint8_t> key;
        if (!o->key.empty()) {
            const Bytes k = hexArgument(o->key.size() % 2 ? "0" + o->key : o->key, "--key");
            if (k.size() != 1) fail("--key: one byte expected", ExitBadInput);
            key = byteAt(k, 0);
        }
        const Bytes data = readFileOrFail(o->input);
        ConcentratorSession s(o->connection);
        TZereda& d = s.device();
        if (key) {
            // The key is the XOR of the serial number's bytes: this one gives it.
            d.Eprom().SerialNumber = *key;
        } else if (o->memory != MemoryKind::Eprom) {
            d.ReadSerialNumber();
            s.check();
        }
        d.WriteBlocks(address, toHex(data), static_cast<std::uint8_t>(o->memory),
                      static_cast<std::uint32_t>(data.size()));
        s.check();
    });
}

struct TransitOptions {
    ConnectionOptions connection;
    std::string channel = "main";
    std::uint32_t outSpeed = 9600;
    std::uint32_t inSpeed = 9600;
    std::string iface = "RS485";
    std::string format = "8N1";
    std::uint32_t waitMs = 300;
    std::string marker = "FF";
    unsigned length = 255;
    std::string hex;
    std::string text;
    bool json = false;
};

const std::map<std::string, std::uint8_t> TransitChannels{
    {"0", 0}, {"1", 1}, {"2", 2}, {"main", 7}, {"aux", 6}};

std::uint8_t indexIn(const auto& names, const std::string& value, const char* what) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == value) return static_cast<std::uint8_t>(i);
    fail(std::string(what) + ": unknown \"" + value + "\"", ExitBadInput);
}

void addTransit(CLI::App& conc) {
    auto o = std::make_shared<TransitOptions>();
    auto* cmd = conc.add_subcommand("transit", "Pass a frame to the meter behind a channel");
    addConnectionOptions(*cmd, o->connection);
    cmd->add_option("--channel", o->channel, "0, 1, 2, main or aux")
        ->capture_default_str()
        ->check(CLI::IsMember({"0", "1", "2", "main", "aux"}));
    cmd->add_option("--out-speed", o->outSpeed, "speed towards the meter")->capture_default_str();
    cmd->add_option("--in-speed", o->inSpeed, "speed of the meter's answer")->capture_default_str();
    cmd->add_option("--iface", o->iface, "RS232TTL, RS232, RS485 or RS232TTL-Multical")
        ->capture_default_str();
    cmd->add_option("--format", o->format, "8N1, 8O1 or 8E1")->capture_default_str();
    cmd->add_option("--wait", o->waitMs, "meter answer time-out in ms")
        ->capture_default_str()
        ->check(CLI::Range(0u, 12750u));
    cmd->add_option("--marker", o->marker, "marker byte in hex")->capture_default_str();
    cmd->add_option("--length", o->length, "expected answer length")
        ->capture_default_str()
        ->check(CLI::Range(0u, 255u));
    auto* hex = cmd->add_option("--hex", o->hex, "frame as hex bytes");
    auto* text = cmd->add_option("--text", o->text, "frame as text (CR LF appended)");
    hex->excludes(text);
    cmd->add_flag("--json", o->json, "print JSON");
    cmd->callback([o] {
        if (o->hex.empty() == o->text.empty()) fail("give --hex or --text", ExitBadInput);
        // The payload the terminal's send would build from the same text.
        const SendPayload payload = o->hex.empty() ? BuildSendPayload(o->text, SendFormat::Ascii)
                                                   : BuildSendPayload(o->hex, SendFormat::Bin);
        if (payload.badPosition)
            fail("--hex: \"" + o->hex + "\" is not hex bytes (position " +
                     std::to_string(*payload.badPosition + 1) + ")",
                 ExitBadInput);
        const Bytes& frame = payload.bytes;
        const Bytes marker = hexArgument(o->marker, "--marker");
        if (marker.size() != 1) fail("--marker: one byte expected", ExitBadInput);
        const auto iface = indexIn(zereda::TransitInterfaces, o->iface, "--iface");
        const auto format = indexIn(zereda::TransitFormats, o->format, "--format");
        ConcentratorSession s(o->connection);
        const TTransitCmdResult r = s.rc().TransitCmd(
            TransitChannels.at(o->channel), o->outSpeed, o->inSpeed, iface, format, o->waitMs,
            byteAt(marker, 0), static_cast<std::uint8_t>(o->length), frame);
        if (o->json)
            std::cout << Json{{"result", r.ResultCode.Code},
                              {"text", r.ResultCode.Text},
                              {"status", r.Status},
                              {"answer", toHex(r.Answer)}}
                             .dump()
                      << '\n';
        else
            std::cout << toHex(r.Answer) << '\n';
        if (!r.ResultCode.ok()) failResult(r.ResultCode);
    });
}

// --- sim concentrator ---

struct SimOptions {
    sim::ConcentratorConfig config;
    sim::ConcentratorLineOptions line;
    sim::FaultOptions faults;
    std::string ram, flash, eprom;
    // A configuration file (image text or raw dump) placed at the start of the EPROM.
    std::string configuration;
    std::string archiveStart;
    std::optional<unsigned> corruptRecord;
    std::string selfTest;
    std::optional<unsigned> status;
    std::optional<unsigned> serial;
    bool log = false;
};

void loadMemory(const std::string& path, Bytes& memory) {
    if (path.empty()) return;
    const Bytes data = readFileOrFail(path);
    if (data.size() > memory.size())
        fail(path + " holds more than the memory's " + std::to_string(memory.size()) + " bytes",
             ExitBadInput);
    memory.replace(0, data.size(), data);
}

void serveConcentrator(SimOptions o) {
    if (o.faults.delayMs != 0 && o.faults.delay.every == 0) o.faults.delay.every = 1;
    if (o.config.model == Model::Zereda44102) o.config.eprom.resize(8192);
    loadMemory(o.ram, o.config.ram);
    loadMemory(o.flash, o.config.flash);
    loadMemory(o.eprom, o.config.eprom);
    if (!o.configuration.empty()) {
        std::string error;
        const auto image = LoadConfigurationImage(o.configuration, error);
        if (!image) fail(o.configuration + ": " + error, ExitBadInput);
        const Bytes bytes = *fromHex(*image);
        if (bytes.size() > o.config.eprom.size())
            fail(o.configuration + " holds more than the EPROM's " +
                     std::to_string(o.config.eprom.size()) + " bytes",
                 ExitBadInput);
        o.config.eprom.replace(0, bytes.size(), bytes);
    }
    if (!o.archiveStart.empty()) {
        const auto start = ParseDateTime(o.archiveStart);
        if (!start)
            fail("--archive-start: \"" + o.archiveStart + "\" is not YYYY-MM-DD HH:MM:SS",
                 ExitBadInput);
        o.config.archive.start = *start;
    }
    if (o.corruptRecord)
        o.config.archive.corruptRecord = static_cast<std::uint16_t>(*o.corruptRecord);
    if (o.serial) o.config.eprom.replace(0, 2, zereda::LittleEndian(*o.serial, 2));
    if (o.config.version.size() != 6) fail("--version: six characters expected", ExitBadInput);
    if (!o.selfTest.empty()) {
        const auto flags =
            zereda::DecodeSelfTest(o.config.model, hexArgument(o.selfTest, "--selftest"));
        if (!flags) fail("--selftest: too few bytes for this model", ExitBadInput);
        o.config.selfTest = *flags;
    }
    if (o.status) o.config.forcedStatus = static_cast<std::uint8_t>(*o.status);

    BlockStopSignals();

    std::optional<sim::SimulatedConcentrator> device;
    try {
        device.emplace(o.config, o.line, o.faults,
                       o.log ? std::function<void(const std::string&)>(
                                   [](const std::string& line) { std::cerr << line + '\n'; })
                             : nullptr);
    } catch (const std::system_error& e) {
        fail(std::string("cannot create a pseudo-terminal: ") + e.what(), ExitBadInput);
    }
    std::cout << device->slavePath() << std::endl;
    WaitForStopSignal();
}

void addSimConcentrator(CLI::App& app) {
    CLI::App* simCmd = nullptr;
    try {
        simCmd = app.get_subcommand("sim");
    } catch (const CLI::OptionNotFound&) {
        simCmd = app.add_subcommand("sim", "Simulated devices on a new pseudo-terminal");
    }
    auto o = std::make_shared<SimOptions>();
    auto* c = simCmd->add_subcommand(
        "concentrator",
        "Serve a simulated concentrator; prints the device path, stops on SIGINT/SIGTERM");
    c->add_option("--model", o->config.model, "4410.2 or 4410.2RC")
        ->transform(CLI::CheckedTransformer(Models, CLI::ignore_case))
        ->default_str("4410.2RC");
    c->add_option("--id", o->config.deviceId, "device id (255 answers every address)")
        ->capture_default_str();
    c->add_option("--version", o->config.version, "version text (six characters)")
        ->capture_default_str();
    c->add_option("--clock-offset", o->config.clockOffsetMs,
                  "device clock minus the computer's, in ms")
        ->capture_default_str();
    c->add_option("--selftest", o->selfTest, "self-test answer bytes in hex");
    c->add_option("--ram", o->ram, "RAM contents from a file")->check(CLI::ExistingFile);
    c->add_option("--flash", o->flash, "Flash contents from a file")->check(CLI::ExistingFile);
    c->add_option("--eprom", o->eprom, "EPROM contents from a file")->check(CLI::ExistingFile);
    c->add_option("--config", o->configuration,
                  "configuration file placed at the start of the EPROM (after --eprom); the "
                  "archive's records follow its layout")
        ->check(CLI::ExistingFile);
    c->add_option("--archive-start", o->archiveStart,
                  "time of record 0 (YYYY-MM-DD HH:MM:SS; default 2026-01-01 00:00:00)");
    c->add_option("--corrupt-record", o->corruptRecord,
                  "store this record with a check byte one less than it should be")
        ->check(CLI::Range(0u, 65535u));
    c->add_option("--serial", o->serial, "serial number (EPROM bytes 0-1)")
        ->check(CLI::Range(0u, 65535u));
    c->add_option("--dump", o->line.dumpFolder, "folder the memories are written to after a write")
        ->check(CLI::ExistingDirectory);
    c->add_option("--password", o->config.password, "password guarding the writes")
        ->capture_default_str();
    c->add_option("--records", o->config.currentRecord,
                  "current record number (records 0 to it are in the archive)")
        ->capture_default_str();
    c->add_option("--capacity", o->config.recordCount, "record count")->capture_default_str();
    c->add_option("--drop-every", o->faults.drop.every, "drop every Nth answer");
    c->add_option("--corrupt-every", o->faults.corrupt.every,
                  "send every Nth answer with a wrong check");
    c->add_option("--status", o->status, "answer every command with this status")
        ->check(CLI::Range(0u, 255u));
    c->add_option("--noise", o->line.noiseBytes, "garbage bytes before every answer");
    c->add_option("--delay-ms", o->line.answerDelayMs, "answer delay in ms");
    c->add_option("--seed", o->faults.seed, "seed of the random faults")->capture_default_str();
    c->add_flag("--log", o->log, "log requests and answers on stderr");
    c->callback([o] { serveConcentrator(*o); });
}

}  // namespace

void addConcentratorCommands(CLI::App& app) {
    auto* conc = app.add_subcommand("conc", "Zereda 4410.2 / 4410.2RC concentrator commands");
    conc->require_subcommand(1);
    addVersion(*conc);
    addClock(*conc);
    addSetClock(*conc);
    addSelfTest(*conc);
    addRecordCommand(*conc, "record-number", "Read the current record number", false);
    addRecordCommand(*conc, "capacity", "Read the record capacity", true);
    addReadMem(*conc);
    addWriteMem(*conc);
    addTransit(*conc);
    addConcentratorConfigCommands(*conc);
    addArchiveCommands(*conc);
    addSimConcentrator(app);
}

}  // namespace voz::cli
