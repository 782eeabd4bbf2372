#pragma once

#include <algorithm>
#include <optional>
#include <string>

namespace voz {

// The dialogs a form may open. The GUI shows real dialogs, tests answer from a script and
// the command line from its arguments.
class UiServices {
  public:
    enum class MessageKind { Information, Warning, Error, Confirmation };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Result { Ok, Cancel, Yes, No };

    struct FileDialog {
        std::string filter;       // "Description|*.ext" pairs, as in "VOZ|*.Voz"
        std::string defaultExt;   // appended when the typed name has no extension
        std::string initialName;  // file name (or path) proposed
    };

    struct NumberDialog {
        std::string caption;
        std::string prompt;
        int initial = 0;
        int min = 0;
        int max = 0;
    };

    virtual ~UiServices() = default;

    // Shows a modal message and returns the button the user chose.
    virtual Result messageBox(const std::string& caption, const std::string& text,
                              MessageKind kind = MessageKind::Information,
                              Buttons buttons = Buttons::Ok) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> openFileDialog(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialog& dialog) = 0;
    // A whole number typed by the user, or nothing when cancelled.
    virtual std::optional<int> askNumber(const std::string& caption, const std::string& prompt,
                                         int initial) = 0;
    // A whole number within [min, max], or nothing when cancelled. A dialog that cannot hold
    // the limits itself asks freely and brings the answer within them.
    virtual std::optional<int> askLimitedNumber(const NumberDialog& dialog) {
        const std::optional<int> number = askNumber(dialog.caption, dialog.prompt, dialog.initial);
        if (!number) return number;
        return std::clamp(*number, dialog.min, dialog.max);
    }
};

}  // namespace voz
