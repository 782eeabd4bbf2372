/*
 * Adds the "show", "new", "edit" and "diff" subcommands, which read .voz configuration files, turn
 * them into the ordered key/value table from configurationFields, change fields through
 * setConfigurationField and write the result through encodeImage and saveConfigurationFile.
 * Options are bound to function-local statics that the callbacks read when the parser runs them,
 * so several subcommands share the same storage, such as file and json. Every error is printed on
 * stderr and ends the command by throwing CLI::RuntimeError with an exit code. diff keeps exit 2
 * for an unreadable file apart from exit 1 for files that differ.
 */
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/number_text.h"
#include "cli/commands.h"
#include "cli/configuration_fields.h"
#include "modem/modem_configuration.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

// Exit code of diff when a file cannot be read, kept apart from the 1 that means the two files
// differ.
constexpr int DiffTrouble = 2;

// A value as a line of text shows it: strings bare, routes joined as "edit" takes them.
std::string plain(const std::string& key, const Json& value) {
    // Null is tested before anything else, because the frequency branch's get<double> throws on a
    // null value.
    if (value.is_null()) return "none";
    if (value.is_string()) return value.get<std::string>();
    // The frequency is printed with three decimals through FloatToStrF instead of the full double
    // that dump would give.
    if (key == "frequency_mhz") return FloatToStrF(value.get<double>(), 3);
    // Routes arrive as an array of strings and are joined with ";", e.g. ["3 7 12", "5"] becomes
    // "3 7 12;5", which is the text the routes setter parses.
    if (value.is_array()) {
        std::string joined;
        for (const Json& route : value)
            joined += (joined.empty() ? "" : ";") + route.get<std::string>();
        return joined;
    }
    // Numbers and booleans remain, and they print as their JSON text, e.g. 600 or true.
    return value.dump();
}

// A file that is no configuration ends the command with `exitCode`; one that lacks
// sections is read with a warning.
ModemConfiguration load(const std::string& path, int exitCode) {
    const LoadedConfiguration loaded = loadConfigurationFile(path);
    // Any status other than ok() ends the command with the caller's exit code: 1 for show and
    // edit, DiffTrouble for diff.
    if (!loaded.ok()) {
        std::cerr << path << ": " << loaded.message << '\n';
        throw CLI::RuntimeError(exitCode);
    }
    // A partial load still yields a configuration; the message is shown only as a warning.
    if (loaded.status == LoadedConfiguration::Status::Partial)
        std::cerr << path << ": " << loaded.message << '\n';
    return loaded.configuration;
}

// Both a false return, which fills error, and an exception from encoding or saving end the command
// with exit 1 after printing the reason.
void save(const std::string& path, const ModemConfiguration& configuration) {
    std::string error;
    try {
        if (saveConfigurationFile(path, encodeImage(configuration), error)) return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::cerr << path << ": " << error << '\n';
    throw CLI::RuntimeError(1);
}

void show(const std::string& path, bool json) {
    // ordered_json keeps insertion order, so the lines come out in the field table's order.
    const Json fields = configurationFields(load(path, 1));
    if (json) {
        std::cout << fields.dump(2) << '\n';
        return;
    }
    for (const auto& [key, value] : fields.items())
        std::cout << key << " = " << plain(key, value) << '\n';
}

void create(const std::string& preset, const std::string& out) {
    // The --preset check allows only "village" or nothing, so any other value never gets this far;
    // without a preset the file holds a default-constructed configuration.
    save(out, preset == "village" ? villagePreset({}) : ModemConfiguration{});
}

void edit(const std::string& path, const std::vector<std::string>& settings,
          const std::string& out) {
    // Settings apply in the order given, so a later one sees the effect of earlier ones. For
    // example, band_mhz resets the frequency, so it must come before frequency_mhz.
    ModemConfiguration configuration = load(path, 1);
    for (const std::string& setting : settings) {
        const auto eq = setting.find('=');
        // Without "=", substr(0, npos) takes the whole setting, so the error names the full text
        // the user typed.
        const std::string key = setting.substr(0, eq);
        try {
            if (eq == std::string::npos) throw std::invalid_argument("expected KEY=VALUE");
            setConfigurationField(configuration, key, setting.substr(eq + 1));
        } catch (const std::invalid_argument& e) {
            std::cerr << key << ": " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    }
    // Nothing is written unless every setting was accepted, because any rejection throws out of
    // the loop first.
    save(out, configuration);
}

void diff(const std::string& a, const std::string& b, bool json) {
    // Both tables come from configurationFields, so they have the same keys in the same order, and
    // right[key] finds each key of left.
    const Json left = configurationFields(load(a, DiffTrouble));
    const Json right = configurationFields(load(b, DiffTrouble));
    Json differences = Json::object();
    for (const auto& [key, value] : left.items())
        if (value != right[key]) differences[key] = {{"a", value}, {"b", right[key]}};
    if (json) {
        std::cout << differences.dump(2) << '\n';
    } else {
        for (const auto& [key, both] : differences.items())
            std::cout << key << ": " << plain(key, both["a"]) << " -> " << plain(key, both["b"])
                      << '\n';
    }
    // Exit 1 comes only after the differences are printed, so the output is complete even though
    // the exit status is a failure.
    if (!differences.empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void addConfigCommands(CLI::App& app) {
    // These are static because the callbacks run during parsing, after this function has returned.
    static std::string file, other, out, preset;
    static std::vector<std::string> settings;
    static bool json = false;

    auto* showCmd = app.add_subcommand("show", "Show a configuration file as the window would");
    showCmd->add_option("FILE", file, "Configuration file (.voz)")->required();
    showCmd->add_flag("--json", json, "Print JSON");
    showCmd->callback([] { show(file, json); });

    auto* newCmd = app.add_subcommand("new", "Write the start-up configuration to a file");
    newCmd->add_option("--preset", preset, "Apply a preset")->check(CLI::IsMember({"village"}));
    newCmd->add_option("-o,--output", out, "Configuration file to write")->required();
    newCmd->callback([] { create(preset, out); });

    // The key list is built once here, only to fill the --set help text.
    const std::string keys = [] {
        std::string list;
        for (const std::string& key : configurationFieldKeys())
            list += (list.empty() ? "" : ", ") + key;
        return list;
    }();
    auto* editCmd = app.add_subcommand("edit", "Change fields of a configuration file");
    editCmd->add_option("FILE", file, "Configuration file (.voz)")->required();
    editCmd->add_option("--set", settings, "KEY=VALUE; keys: " + keys + " (routes as \"3 7 12;5\")")
        ->required();
    auto* output = editCmd->add_option("-o,--output", out, "Write here instead of FILE");
    editCmd->callback([output] {
        // An empty name given on purpose must not fall back to overwriting FILE.
        if (output->count() > 0 && out.empty()) {
            std::cerr << "-o: the output file name is empty\n";
            throw CLI::RuntimeError(1);
        }
        // Without -o the edited configuration overwrites FILE itself.
        edit(file, settings, output->count() > 0 ? out : file);
    });

    auto* diffCmd = app.add_subcommand(
        "diff", "Fields that differ between two configuration files (exit 1 when they differ)");
    diffCmd->add_option("A", file, "First configuration file")->required();
    diffCmd->add_option("B", other, "Second configuration file")->required();
    diffCmd->add_flag("--json", json, "Print JSON");
    diffCmd->callback([] { diff(file, other, json); });
}

}  // namespace voz::cli
