/*
 * Adds the adapters command tree to the command line: listing a model's adapter registry, showing
 * one adapter class as a freshly created instance, and computing a request mask, an answer time or
 * a settings text for one. Every subcommand writes into one Options block held by a shared
 * pointer; CLI11 fills it while parsing and the callbacks read it afterwards. Classes are resolved
 * by name or by registry code of the chosen model. Bad input is printed to stderr and ends the run
 * through a CLI11 RuntimeError that carries the exit code.
 */
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "cli/commands.h"
#include "cli/value_commands.h"

namespace voz::cli {

namespace {

using Json = nlohmann::ordered_json;

// 1 when a class or code resolves to nothing, 2 for a malformed mask or a rejected setting.
constexpr int ExitUnknown = 1;
constexpr int ExitBadInput = 2;

// Prints the reason to stderr, then throws CLI::RuntimeError so the caller's CLI11 error handling
// can turn it into exitCode; it never returns.
[[noreturn]] void fail(const std::string& reason, int exitCode) {
    std::cerr << reason << '\n';
    throw CLI::RuntimeError(exitCode);
}

// The IsMember checks on --model use these same two strings, so Models.at in modelOf finds every
// value that passed parsing.
const std::map<std::string, TConcentratorModel> Models = {
    {"4410.2", TConcentratorModel::Zereda44102},
    {"4410.2RC", TConcentratorModel::Zereda44102RC},
};

// A class name, or a type code of the model's registry.
const TAdapterClass& resolveClass(const std::string& classOrCode, TConcentratorModel model) {
    // Text that is entirely a decimal int is looked up as a registry code of the model: "7" asks
    // FindAdapterClass(model, 7). Anything else, including "12abc" or a number too large for int,
    // is looked up as a class name.
    int code = 0;
    const char* end = classOrCode.data() + classOrCode.size();
    const auto [last, error] = std::from_chars(classOrCode.data(), end, code);
    const TAdapterClass* found = error == std::errc() && last == end
                                     ? FindAdapterClass(model, code)
                                     : FindAdapterClassByName(classOrCode);
    if (!found) fail("no adapter class or code " + classOrCode, ExitUnknown);
    return *found;
}

// Up to 16 hex digits without a prefix.
std::uint64_t parameterMask(const std::string& text) {
    std::uint64_t mask = 0;
    const char* end = text.data() + text.size();
    // Base 16 takes no "0x" and no sign, upper or lower case digits; "1F" gives 31, while "0x1F"
    // stops at the x and fails. More than 16 characters fail even with leading zeros.
    const auto [last, error] = std::from_chars(text.data(), end, mask, 16);
    if (text.empty() || text.size() > 16 || error != std::errc() || last != end) {
        fail("not a parameter mask of up to 16 hex digits: " + text, ExitBadInput);
    }
    return mask;
}

void list(TConcentratorModel model, bool json) {
    // Entries are built as ordered JSON first, so the text and --json outputs carry the same
    // fields in the same order.
    Json entries = Json::array();
    for (const TAdapterRegistryEntry& e : AdapterRegistry(model)) {
        entries.push_back({{"code", e.Code},
                           {"class", e.Class->Name},
                           {"caption", e.Class->Caption},
                           {"count", e.Class->Count}});
    }
    if (json) {
        std::cout << entries.dump(2) << '\n';
        return;
    }
    // Plain output is one tab-separated line per entry: code, class, caption, count.
    for (const Json& e : entries) {
        std::cout << e["code"].get<int>() << '\t' << e["class"].get<std::string>() << '\t'
                  << e["caption"].get<std::string>() << '\t' << e["count"].get<int>() << '\n';
    }
}

Json describe(const TAdapterClass& c) {
    const auto adapter = c.Create(nullptr);
    const std::vector<TParameterRow> rows = c.ParameterRows();
    Json params = Json::array();
    // rows[i] is read for each of the instance's Count parameters, so ParameterRows must yield at
    // least Count rows; "ours" comes from that row.
    for (int i = 0; i < adapter->Count; ++i) {
        const TAdapterParameter& p = adapter->Parameters[static_cast<std::size_t>(i)];
        params.push_back({{"name", p.Name},
                          {"code", p.Code},
                          {"value_kind", p.ValueKind},
                          {"codec", p.Codec},
                          {"offset", p.Offset},
                          {"size", p.Size},
                          {"setting_flag", p.SettingFlag},
                          {"in_base", p.InBase},
                          {"measure_group", p.MeasureGroup},
                          {"measure1", p.Measure1},
                          {"measure2", p.Measure2},
                          {"var_type", p.VarType},
                          {"multiplier", p.Multiplier},
                          {"addend", p.Addend},
                          {"ours", rows[static_cast<std::size_t>(i)].Ours}});
    }
    Json groups = Json::array();
    // Casting through uint8_t makes bytes above 127 print as 128..255 rather than as negative
    // numbers where char is signed.
    for (const char g : adapter->GetGroupTable()) groups.push_back(static_cast<std::uint8_t>(g));
    return {{"class", c.Name},
            {"parent", c.ParentName},
            {"caption", adapter->Attributes.Caption},
            {"timeout", adapter->Timeout},
            {"attempts", adapter->Attempts},
            {"address", adapter->Address},
            {"get_address", adapter->GetAddress()},
            {"baud_index", adapter->BaudIndex},
            {"line_code_a", adapter->LineCodeA},
            {"line_code_b", adapter->LineCodeB},
            {"settings", adapter->Settings},
            {"archive_mode", adapter->ArchiveMode()},
            {"groups", groups},
            {"params", params}};
}

void show(const TAdapterClass& c, bool json) {
    const Json d = describe(c);
    if (json) {
        std::cout << d.dump(2) << '\n';
        return;
    }
    // Every top-level field prints as "key: value", strings raw and the rest (numbers, the groups
    // array) as JSON text; parameters follow, one tab-separated line each with offset, size,
    // codec, code, name and an "(ours)" mark.
    for (const auto& [key, value] : d.items()) {
        if (key == "params") continue;
        std::cout << key << ": " << (value.is_string() ? value.get<std::string>() : value.dump())
                  << '\n';
    }
    for (const Json& p : d["params"]) {
        std::cout << p["offset"].dump() << '\t' << p["size"].dump() << '\t' << p["codec"].dump()
                  << '\t' << p["code"].get<std::string>() << '\t' << p["name"].get<std::string>()
                  << (p["ours"].get<bool>() ? "\t(ours)" : "") << '\n';
    }
}

}  // namespace

void addAdapterCommands(CLI::App& app) {
    addValueCommands(app);

    struct Options {
        std::string model = "4410.2RC";
        bool json = false;
        std::string adapter;
        std::string mask;
        int timeout = -1;
        int attempts = -1;
        // The settings to write, one list of texts (one per field) for each kind given.
        std::map<TSettingKind, std::vector<std::string>> settings;
    };
    // Shared ownership keeps the Options block alive after this function returns, since CLI11
    // writes parsed values into its members by reference and the callbacks read them later.
    auto opts = std::make_shared<Options>();
    const auto modelOf = [opts] { return Models.at(opts->model); };
    const auto addModel = [opts](CLI::App* cmd) {
        cmd->add_option("--model", opts->model, "concentrator model (default 4410.2RC)")
            ->check(CLI::IsMember({"4410.2", "4410.2RC"}));
    };

    auto* adapters = app.add_subcommand("adapters", "List and inspect the meter adapters");
    // Zero or one of show, mask, answer-time and settings may follow adapters.
    adapters->require_subcommand(0, 1);
    addModel(adapters);
    // The same opts->json is bound on adapters and on show, so --json counts at either level.
    adapters->add_flag("--json", opts->json, "Print JSON");
    // Lists only when no subcommand was given, so "adapters show X" prints just the class.
    adapters->callback([adapters, opts, modelOf] {
        if (adapters->get_subcommands().empty()) list(modelOf(), opts->json);
    });

    auto* showCmd = adapters->add_subcommand("show", "One adapter class as a fresh instance");
    showCmd->add_option("CLASS-OR-CODE", opts->adapter, "class name or registry code")->required();
    // Each subcommand also takes --model, all writing opts->model, so it may come before or after
    // the subcommand name.
    addModel(showCmd);
    showCmd->add_flag("--json", opts->json, "Print JSON");
    showCmd->callback(
        [opts, modelOf] { show(resolveClass(opts->adapter, modelOf()), opts->json); });

    auto* maskCmd = adapters->add_subcommand("mask", "The request mask of a parameter mask");
    maskCmd->add_option("CLASS", opts->adapter, "class name or registry code")->required();
    maskCmd->add_option("PARAM-MASK", opts->mask, "bit i = parameter i, hex")->required();
    addModel(maskCmd);
    maskCmd->callback([opts, modelOf] {
        // Bit i of PARAM-MASK selects parameter i: mask 5 selects parameters 0 and 2.
        const auto adapter = resolveClass(opts->adapter, modelOf()).Create(nullptr);
        std::cout << adapter->GetRequestMask(parameterMask(opts->mask)) << '\n';
    });

    auto* timeCmd =
        adapters->add_subcommand("answer-time", "The answer time in ms of a parameter mask");
    timeCmd->add_option("CLASS", opts->adapter, "class name or registry code")->required();
    timeCmd->add_option("PARAM-MASK", opts->mask, "bit i = parameter i, hex")->required();
    // timeout and attempts stay -1 unless given, keeping the instance's own values; the 0..255
    // range checks keep the uint8_t casts below from wrapping.
    timeCmd->add_option("--timeout", opts->timeout, "answer timeout in 50 ms units")
        ->check(CLI::Range(0, 255));
    timeCmd->add_option("--attempts", opts->attempts, "poll attempts")->check(CLI::Range(0, 255));
    addModel(timeCmd);
    timeCmd->callback([opts, modelOf] {
        const auto adapter = resolveClass(opts->adapter, modelOf()).Create(nullptr);
        if (opts->timeout >= 0) adapter->Timeout = static_cast<std::uint8_t>(opts->timeout);
        if (opts->attempts >= 0) adapter->Attempts = static_cast<std::uint8_t>(opts->attempts);
        const std::uint64_t mask = parameterMask(opts->mask);
        // The 64-bit mask goes as two 32-bit halves, bits 0-31 then bits 32-63: 0x100000001 gives
        // 1 and 1. A half with its top bit set turns into a negative int32.
        std::cout << adapter->GetAnswerTime(static_cast<std::int32_t>(mask & 0xFFFFFFFF),
                                            static_cast<std::int32_t>(mask >> 32))
                  << '\n';
    });

    auto* settingsCmd = adapters->add_subcommand(
        "settings", "The settings text of a fresh instance after writing its own settings");
    settingsCmd->add_option("CLASS", opts->adapter, "class name or registry code")->required();
    struct SettingOption {
        const char* name;
        TSettingKind kind;
        const char* help;
    };
    // Each single-text setting is stored as a one-element list under its kind; giving the same
    // option again replaces the earlier text.
    for (const SettingOption& o : {
             SettingOption{"--password", TSettingKind::Password,
                           "ASCII characters, or 12 hex digits for a Mercury 230"},
             SettingOption{"--access-level", TSettingKind::AccessLevel, "0..255"},
             SettingOption{"--flag", TSettingKind::Flag, "0 or 1"},
             SettingOption{"--text", TSettingKind::Text, "ASCII characters"},
         }) {
        settingsCmd->add_option_function<std::string>(
            o.name,
            [opts, kind = o.kind](const std::string& text) { opts->settings[kind] = {text}; },
            o.help);
    }
    // Commas split the argument into one text per field: "1,2,3" stores three texts under Value.
    settingsCmd
        ->add_option_function<std::vector<std::string>>(
            "--values",
            [opts](const std::vector<std::string>& texts) {
                opts->settings[TSettingKind::Value] = texts;
            },
            "the values, comma separated")
        ->delimiter(',');
    addModel(settingsCmd);
    settingsCmd->callback([opts, modelOf] {
        const auto adapter = resolveClass(opts->adapter, modelOf()).Create(nullptr);
        // Settings are written in TSettingKind order, as the std::map holds them, not in command
        // line order; the first one rejected stops with its text and exit code 2.
        for (const auto& [kind, texts] : opts->settings) {
            const TSettingResult result = adapter->WriteSetting(kind, texts);
            if (!result.ok()) fail(result.Text, ExitBadInput);
        }
        // With no setting options this prints the fresh instance's own Settings.
        std::cout << adapter->Settings << '\n';
    });
}

}  // namespace voz::cli
