/*
 * Registers the config subcommands read, write, show, build and check, each keeping its options in
 * shared pointers that its callback reads after parsing. read and write move a configuration image
 * between a device session and a file. show, build and check work on files alone, turning an image
 * into the JSON form and back through the model's ConfigJsonModel. Errors end in fail, failResult
 * or CLI::RuntimeError, with messages formed here.
 */
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "adapters/image_checksum.h"
#include "cli/concentrator_cli.h"
#include "cli/concentrator_config_json.h"
#include "devices/configuration_file.h"

namespace voz::cli {
namespace {

using zereda::Model;

// Returns the loaded image; when the loader gives nothing, fail receives the path followed by the
// loader's error text.
std::string loadImageOrFail(const std::string& path) {
    std::string error;
    const auto image = LoadConfigurationImage(path, error);
    if (!image) fail(path + ": " + error);
    return *image;
}

// Writes the image to path; when saving reports false, fail receives the path and the saver's
// error text.
void saveImageOrFail(const std::string& path, const std::string& image) {
    std::string error;
    if (!SaveConfigurationImage(path, image, error)) fail(path + ": " + error);
}

// Maps a model to its JSON form; a model the form lacks becomes a fail with ExitBadInput, so no
// ConfigJsonError reaches the caller.
const ConfigJsonModel& jsonModelOrFail(Model model) {
    try {
        return ConfigJsonModelOf(model);
    } catch (const ConfigJsonError& e) {
        fail(e.what(), ExitBadInput);
    }
}

// Whether a failed parse still read the configuration, or stopped before anything.
bool readAnything(const TResultCode& r) {
    // A bad value format or a checksum error counts as nothing read, so show stops before
    // printing; any other failing code still lets show print what was parsed.
    return r.ok() || (r != results::BadValueFormat && r != ConfigChecksumError);
}

// Formats a result as its numeric code, a space and its text; check prints this form, and write
// and build fail with it.
std::string resultLine(const TResultCode& r) {
    return std::to_string(r.Code) + " " + r.Text;
}

// "key: value" lines of the JSON form, one line per adapter.
void printText(const ConfigJson& json) {
    // Keys come out in the JSON object's order. Strings print without quotes and any other value
    // as compact JSON, so a schedule prints as a bracketed array on one line.
    for (const auto& [key, value] : json.items()) {
        if (key == "adapters") {
            for (const auto& adapter : value) std::cout << "adapter: " << adapter.dump() << '\n';
        } else {
            std::cout << key << ": "
                      << (value.is_string() ? value.get<std::string>() : value.dump()) << '\n';
        }
    }
}

// Options shared by the file subcommands; a subcommand whose options leave the model unset keeps
// Zereda44102RC.
struct FileOptions {
    Model model = Model::Zereda44102RC;
    std::string file;
    std::string output;
    bool json = false;
    bool verify = false;
};

void addRead(CLI::App& config) {
    // The options live in shared pointers because the callback runs after addRead has returned,
    // once the parser has filled them.
    auto o = std::make_shared<ConnectionOptions>();
    auto output = std::make_shared<std::string>();
    auto* cmd = config.add_subcommand("read", "Read the configuration image into a file");
    addConnectionOptions(*cmd, *o);
    cmd->add_option("-o,--output", *output, "configuration file")->required();
    cmd->callback([o, output] {
        ConcentratorSession s(*o);
        TZereda& d = s.device();
        // Set before reading so that the device keeps the raw image in ImageCopy even when parsing
        // it fails.
        d.KeepImageCopy = true;
        d.ReadConfiguration();
        // With no image at all there is nothing to save, so the session's check runs before any
        // file is written.
        if (d.ImageCopy.empty()) s.check();
        // What the device holds is saved even when it does not parse, for a look at it.
        saveImageOrFail(*output, d.ImageCopy);
        // Checked only after saving, so a parse failure still leaves the raw image in the output
        // file.
        s.check();
    });
}

void addWrite(CLI::App& config) {
    auto o = std::make_shared<ConnectionOptions>();
    auto f = std::make_shared<FileOptions>();
    auto* cmd = config.add_subcommand("write", "Write a configuration file into the device");
    addConnectionOptions(*cmd, *o);
    cmd->add_option("FILE", f->file, "configuration file")->required();
    cmd->add_flag("--verify", f->verify, "read the image back and compare");
    cmd->callback([o, f] {
        // The file is loaded before the session is opened, so an unreadable file fails without
        // connecting.
        const std::string loaded = loadImageOrFail(f->file);
        ConcentratorSession s(*o);
        TZereda& d = s.device();
        // The file must parse into the device's configuration before anything is written; a
        // failure reports its result code and text.
        if (!d.ParseConfiguration(loaded)) fail(f->file + ": " + resultLine(d.Result()));
        d.WriteConfiguration();
        s.check();
        if (!f->verify) return;
        // Gives the index of the first byte that differs in the image read back, or nothing when
        // it matches; the session is checked before the difference is looked at.
        const auto difference = d.ConfigurationReadBackDifference();
        s.check();
        if (difference)
            fail("verify: the image read back differs from byte " + std::to_string(*difference));
    });
}

void addShow(CLI::App& config) {
    auto f = std::make_shared<FileOptions>();
    auto* cmd = config.add_subcommand("show", "Show a configuration file");
    cmd->add_option("FILE", f->file, "configuration file")->required();
    addModelOption(*cmd, f->model);
    cmd->add_flag("--json", f->json, "print JSON");
    cmd->callback([f] {
        // The model is resolved before the file is read, so an unknown model fails with
        // ExitBadInput even when the file is missing.
        const ConfigJsonModel& model = jsonModelOrFail(f->model);
        const std::string image = loadImageOrFail(f->file);
        const auto eprom = model.create();
        const TResultCode r = eprom->ParseImage(image);
        // Only a result that read nothing stops here; otherwise the partly or fully parsed
        // configuration is printed.
        if (!readAnything(r)) failResult(r);
        const ConfigJson json = ConfigurationToJson(model, *eprom);
        if (f->json)
            std::cout << json.dump(2) << '\n';
        else
            printText(json);
        // After printing, a failed parse still ends with its result, so the exit status reports
        // the error even though the output was shown.
        if (!r.ok()) failResult(r);
    });
}

void addBuild(CLI::App& config) {
    auto f = std::make_shared<FileOptions>();
    auto* cmd = config.add_subcommand("build", "Build a configuration file from JSON");
    cmd->add_option("JSON", f->file, "JSON file as show --json prints it")->required();
    auto* modelOption =
        cmd->add_option("--model", f->model, "concentrator model (default: the JSON's)")
            ->transform(CLI::CheckedTransformer(Models, CLI::ignore_case));
    cmd->add_option("-o,--output", f->output, "configuration file")->required();
    cmd->callback([f, modelOption] {
        ConfigJson json;
        try {
            json = ConfigJson::parse(readFileOrFail(f->file));
        } catch (const ConfigJson::exception& e) {
            fail(f->file + ": " + e.what(), ExitBadInput);
        }
        Model model = f->model;
        // A --model given on the command line wins. Otherwise a string "model" in the JSON is
        // looked up in Models as written, without the option's ignore_case, and a name that is not
        // found, or a value that is not a string, fails.
        if (modelOption->count() == 0 && json.is_object() && json.contains("model")) {
            const auto named = json["model"].is_string()
                                   ? Models.find(json["model"].get<std::string>())
                                   : Models.end();
            if (named == Models.end()) fail("model: unknown " + json["model"].dump(), ExitBadInput);
            model = named->second;
        }
        const ConfigJsonModel& form = jsonModelOrFail(model);
        // Keys the JSON leaves out keep the values of this freshly created configuration.
        const auto eprom = form.create();
        try {
            ConfigurationFromJson(form, json, *eprom);
        } catch (const ConfigJsonError& e) {
            fail(f->file + ": " + e.what(), ExitBadInput);
        }
        std::string image;
        // A build failure is reported as bad input with its code and text, and no output file is
        // written.
        const TResultCode r = eprom->BuildImage(image);
        if (!r.ok()) fail(resultLine(r), ExitBadInput);
        saveImageOrFail(f->output, image);
    });
}

void addCheck(CLI::App& config) {
    auto f = std::make_shared<FileOptions>();
    auto* cmd = config.add_subcommand("check", "Check a configuration file's image");
    cmd->add_option("FILE", f->file, "configuration file")->required();
    addModelOption(*cmd, f->model);
    cmd->callback([f] {
        const ConfigJsonModel& model = jsonModelOrFail(f->model);
        const std::string image = loadImageOrFail(f->file);
        const TResultCode r = model.create()->ParseImage(image);
        // The result line is printed for every outcome; a failing result then ends the command
        // through CLI::RuntimeError with Failed.
        std::cout << resultLine(r) << '\n';
        if (!r.ok()) throw CLI::RuntimeError(Failed);
    });
}

}  // namespace

void addConcentratorConfigCommands(CLI::App& conc) {
    auto* config = conc.add_subcommand("config", "Configuration image of a concentrator");
    // Exactly one of the subcommands added below must follow config.
    config->require_subcommand(1);
    addRead(*config);
    addWrite(*config);
    addShow(*config);
    addBuild(*config);
    addCheck(*config);
}

}  // namespace voz::cli
