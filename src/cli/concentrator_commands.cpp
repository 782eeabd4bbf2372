/*
 * Registers the "conc" command and its device subcommands, then adds the configuration and archive
 * commands to it. Each subcommand keeps its options in a shared_ptr that its callback captures.
 * The callback first validates the text arguments, such as numbers, hex, keys and payloads, so bad
 * input exits with ExitBadInput without opening the port. Only then does it open a
 * ConcentratorSession, call one device operation, and stop through check() or failResult on a
 * failing result. Output is either plain text or, with --json, one JSON line built by printJsonOr
 * or inline.
 */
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
#include "terminal/send_payload.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;
using zereda::MemoryKind;
using zereda::Model;

// Decimal, or hexadecimal after "0x".
std::int64_t number(const std::string& text, const char* what, std::int64_t max) {
    // StrToInt throws ConversionError for text it cannot read, and that is turned into exit 2. The
    // range check covers both ends. For example, --addr 0x1000000 exceeds 0xFFFFFF and fails.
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

// The unwrapped bytes are returned only when fromHex succeeded. Any other result exits with
// ExitBadInput.
Bytes hexArgument(const std::string& text, const char* what) {
    auto bytes = fromHex(text);
    if (!bytes) fail(std::string(what) + ": \"" + text + "\" is not hex bytes", ExitBadInput);
    return *bytes;
}

// The --memory names. Case is ignored by the transformer that uses them.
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
    // The text output is the raw answer bytes. The JSON output adds the fields that ReadVersion
    // parsed.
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
        // CLI11 already forbids giving both --now and TIME, so this check catches the case where
        // neither is given. A failed value can only come from parsing TIME.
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
        // Each flag becomes one character, so the flags true, false, true print "101".
        for (bool f : flags) {
            list.push_back(f);
            text += f ? '1' : '0';
        }
        printJsonOr(*json, Json{{"flags", list}}, text);
    });
}

// One builder serves both record-number and capacity. capacity chooses which device call is made.
void addRecordCommand(CLI::App& conc, const char* name, const char* help, bool capacity) {
    auto o = std::make_shared<ConnectionOptions>();
    auto base = std::make_shared<std::optional<unsigned>>();
    auto* cmd = conc.add_subcommand(name, help);
    addConnectionOptions(*cmd, *o);
    cmd->add_option("--base", *base, "archive (base) number")->check(CLI::Range(0u, 255u));
    cmd->callback([o, base, capacity] {
        ConcentratorSession s(*o);
        // --base goes through rc(), so it fails with exit 2 on a 4410.2. The 0..255 range fits the
        // uint8_t cast.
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

// Both memory commands share these options. The address stays as text until the callback parses it
// with number(), so "0x" hex is accepted.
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
        // Both numbers are checked before the session opens. --count may be up to 0x1000000 bytes.
        const auto address = static_cast<std::uint32_t>(number(o->address, "--addr", 0xFFFFFF));
        const auto count = static_cast<std::uint32_t>(number(o->count, "--count", 0x1000000));
        ConcentratorSession s(o->connection);
        std::string hex;
        s.device().ReadBlocks(address, count, hex, static_cast<std::uint8_t>(o->memory));
        s.check();
        // ReadBlocks returns hex text. It is converted back to raw bytes and written with
        // writeFileOrFail.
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
            // Odd-length hex gets a leading zero, so "A" becomes "0A". "1A2" becomes "01A2", which
            // is two bytes and is rejected.
            const Bytes k = hexArgument(o->key.size() % 2 ? "0" + o->key : o->key, "--key");
            if (k.size() != 1) fail("--key: one byte expected", ExitBadInput);
            key = byteAt(k, 0);
        }
        // The input file is read before the session opens, so a read error never touches the port.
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

// Returns the position of value in names, and that position is what the device receives. An
// unknown name fails, and because fail never returns, no return follows.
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
        // Equal emptiness means both or neither option was given, and either case is rejected.
        if (o->hex.empty() == o->text.empty()) fail("give --hex or --text", ExitBadInput);
        // The payload the terminal's send would build from the same text.
        const SendPayload payload = o->hex.empty() ? BuildSendPayload(o->text, SendFormat::Ascii)
                                                   : BuildSendPayload(o->hex, SendFormat::Bin);
        // badPosition is zero-based, and it is shown counted from 1.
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
        // .at cannot miss, because --channel is limited to the same five keys. rc() makes the
        // command fail with exit 2 on a 4410.2.
        const TTransitCmdResult r = s.rc().TransitCmd(
            TransitChannelCodes().at(o->channel), o->outSpeed, o->inSpeed, iface, format, o->waitMs,
            byteAt(marker, 0), static_cast<std::uint8_t>(o->length), frame);
        // The answer is printed before failResult, so whatever came back is visible even when the
        // command exits 1.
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

}  // namespace

void addConcentratorCommands(CLI::App& app) {
    auto* conc = app.add_subcommand("conc", "Zereda 4410.2 / 4410.2RC concentrator commands");
    // CLI11 requires exactly one subcommand after conc.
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
    // The configuration and archive commands are registered last, after the device commands.
    addConcentratorConfigCommands(*conc);
    addArchiveCommands(*conc);
}

}  // namespace voz::cli
