#include "config/fe_stream.h"
#include "modem/main_form.h"

namespace voz {
namespace {

UiServices::FileDialog configurationFileDialog() {
    return {std::string(TForm1::FileFilter), std::string(TForm1::FileExtension), {}};
}

}  // namespace

void TForm1::SaveConfiguration() {
    const auto path = ui_.saveFileDialog(configurationFileDialog());
    if (!path) return;
    // The image is complete before the file is touched, and the file is replaced only by a
    // complete copy, so any failure leaves what was there.
    std::string error;
    try {
        if (WriteFileAtomically(*path, BuildImage(), error)) return;
    } catch (const std::exception&) {
    }
    showError(std::string(FileAccessError));
}

void TForm1::LoadConfiguration() {
    const auto path = ui_.openFileDialog(configurationFileDialog());
    if (!path) return;
    Bytes image;
    std::string error;
    if (!ReadWholeFile(*path, image, error)) {
        showError(std::string(FileAccessError));
        return;
    }
    // A file's image takes the place of a modem read, which ends a read that is running.
    ReadImage = std::move(image);
    OpCode = OpIdle;
    ApplyImage(ReadImage);
}

}  // namespace voz
