#include "modem/main_form.h"

namespace voz {
namespace {

UiServices::FileDialog configurationFileDialog() {
    return {std::string(TForm1::FileFilter), std::string(TForm1::FileExtension), {}};
}

std::string fileError(const std::string& reason) {
    return std::string(TForm1::FileAccessError) + ": " + reason;
}

}  // namespace

void TForm1::SaveConfiguration() {
    const auto path = ui_.saveFileDialog(configurationFileDialog());
    if (!path) return;
    // The image is complete before the file is touched, and the file is replaced only by a
    // complete copy, so any failure leaves what was there.
    std::string error;
    try {
        if (saveConfigurationFile(*path, BuildImage(), error)) return;
    } catch (const std::exception& e) {
        error = e.what();
    }
    showError(fileError(error));
}

void TForm1::LoadConfiguration() {
    const auto path = ui_.openFileDialog(configurationFileDialog());
    if (!path) return;
    const LoadedConfiguration loaded = loadConfigurationFile(*path);
    if (!loaded.ok()) {
        showError(fileError(loaded.message));
        return;
    }
    // A file's image takes the place of a modem read, which ends a read that is running.
    if (Engine.OpCode == ModemEngine::OpRead) Engine.OpCode = ModemEngine::OpIdle;
    showConfiguration(loaded.configuration);
    if (loaded.status == LoadedConfiguration::Status::Partial)
        ui_.messageBox(std::string(Caption), *path + ": " + loaded.message,
                       UiServices::MessageKind::Warning);
}

}  // namespace voz
