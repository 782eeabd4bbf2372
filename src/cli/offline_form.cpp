/*
 * Drives the windowless form through loading and saving a file. Before each form call, the
 * scripted UI is given the path to answer the dialog with. Any message the form shows turns into
 * an error exit printed after the path.
 */
#include "cli/offline_form.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace voz::cli {

void OfflineForm::load(const std::string& path, int exitCode) {
    ui.answerOpen(path);
    form.LoadConfiguration();
    failOnMessage(path, exitCode);
}

void OfflineForm::save(const std::string& path) {
    // Building first gives the real reason when a field cannot be stored.
    try {
        // A failure while building is reported with that exception's own text and exit code 1,
        // before any save is attempted.
        form.BuildImage();
    } catch (const std::exception& e) {
        std::cerr << path << ": " << e.what() << '\n';
        throw CLI::RuntimeError(1);
    }
    ui.answerSave(path);
    form.SaveConfiguration();
    failOnMessage(path, 1);
}

void OfflineForm::failOnMessage(const std::string& path, int exitCode) const {
    // Any message at all counts as a failure, and only the last one is printed.
    if (ui.messages().empty()) return;
    std::cerr << path << ": " << ui.messages().back().text << '\n';
    throw CLI::RuntimeError(exitCode);
}

}  // namespace voz::cli
