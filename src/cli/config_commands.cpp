#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/number_text.h"
#include "cli/commands.h"
#include "cli/configuration_fields.h"
#include "cli/offline_form.h"
#include "modem/main_form.h"

namespace voz::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DiffTrouble = 2;

// A value as a line of text shows it: strings bare, routes joined as "edit" takes them.
std::string plain(const std::string& key, const Json& value) {
    if (value.is_null()) return "none";
    if (value.is_string()) return value.get<std::string>();
    if (key == "frequency_mhz") return FloatToStrF(value.get<double>(), 3);
    if (value.is_array()) {
        std::string joined;
        for (const Json& route : value)
            joined += (joined.empty() ? "" : ";") + route.get<std::string>();
        return joined;
    }
    return value.dump();
}

void show(const std::string& path, bool json) {
    OfflineForm offline;
    offline.load(path, 1);
    const Json fields = readConfigurationFields(offline.form);
    if (json) {
        std::cout << fields.dump(2) << '\n';
        return;
    }
    for (const auto& [key, value] : fields.items())
        std::cout << key << " = " << plain(key, value) << '\n';
}

void create(const std::string& preset, const std::string& out) {
    OfflineForm offline;
    if (preset == "village") offline.form.ApplyVillagePreset();
    offline.save(out);
}

void edit(const std::string& path, const std::vector<std::string>& settings, std::string out) {
    OfflineForm offline;
    offline.load(path, 1);
    for (const std::string& setting : settings) {
        const auto eq = setting.find('=');
        const std::string key = setting.substr(0, eq);
        try {
            if (eq == std::string::npos) throw std::invalid_argument("expected KEY=VALUE");
            setConfigurationField(offline.form, key, setting.substr(eq + 1));
        } catch (const std::invalid_argument& e) {
            std::cerr << key << ": " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    }
    offline.save(out.empty() ? path : out);
}

void diff(const std::string& a, const std::string& b, bool json) {
    OfflineForm first, second;
    first.load(a, DiffTrouble);
    second.load(b, DiffTrouble);
    const Json left = readConfigurationFields(first.form);
    const Json right = readConfigurationFields(second.form);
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
    if (!differences.empty()) throw CLI::RuntimeError(1);
}

}  // namespace

void addConfigCommands(CLI::App& app) {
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
    editCmd->add_option("-o,--output", out, "Write here instead of FILE");
    editCmd->callback([] { edit(file, settings, out); });

    auto* diffCmd = app.add_subcommand(
        "diff", "Fields that differ between two configuration files (exit 1 when they differ)");
    diffCmd->add_option("A", file, "First configuration file")->required();
    diffCmd->add_option("B", other, "Second configuration file")->required();
    diffCmd->add_flag("--json", json, "Print JSON");
    diffCmd->callback([] { diff(file, other, json); });
}

}  // namespace voz::cli
