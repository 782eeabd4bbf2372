/*
 * Implements the UiServices dialogs with Qt. Message boxes map the service's message kinds, button
 * sets and results onto QMessageBox's own. Open and save file dialogs share one helper. Number
 * requests go to QInputDialog when unlimited, or to NetNumberDialog when the request carries
 * limits. Each dialog runs modally over the current parent_.
 */
#include "gui/qt_ui_services.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <climits>

#include "gui/file_filter.h"
#include "gui/net_number_dialog.h"

namespace voz::gui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QMessageBox::Icon iconOf(UiServices::MessageKind kind) {
    switch (kind) {
        case UiServices::MessageKind::Warning:
            return QMessageBox::Warning;
        case UiServices::MessageKind::Error:
            return QMessageBox::Critical;
        case UiServices::MessageKind::Confirmation:
            return QMessageBox::Question;
        case UiServices::MessageKind::Information:
            break;
    }
    // Information, and any value not matched above, gets the information icon.
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(UiServices::Buttons buttons) {
    switch (buttons) {
        case UiServices::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case UiServices::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case UiServices::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case UiServices::Buttons::Ok:
            break;
    }
    // Ok, and any value not matched above, shows a single Ok button.
    return QMessageBox::Ok;
}

// Cancel, Yes and No map to the service's results; Ok and every other code returned by exec become
// Result::Ok.
UiServices::Result resultOf(int button) {
    switch (button) {
        case QMessageBox::Cancel:
            return UiServices::Result::Cancel;
        case QMessageBox::Yes:
            return UiServices::Result::Yes;
        case QMessageBox::No:
            return UiServices::Result::No;
        default:
            return UiServices::Result::Ok;
    }
}

}  // namespace

UiServices::Result QtUiServices::messageBox(const std::string& caption, const std::string& text,
                                            MessageKind kind, Buttons buttons) {
    QMessageBox box(iconOf(kind), qs(caption), qs(text), buttonsOf(buttons), parent_);
    return resultOf(box.exec());
}

std::optional<std::string> QtUiServices::fileDialog(const FileDialog& dialog, bool save) {
    QFileDialog box(parent_);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening requires an existing file.
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setNameFilter(qtNameFilters(dialog.filter));
    box.setDefaultSuffix(qtDefaultSuffix(dialog.defaultExt));
    // A non-empty initial name is preselected; an empty one leaves the dialog's own default.
    if (!dialog.initialName.empty()) box.selectFile(qs(dialog.initialName));
    // A rejected dialog, or one with no selection, returns nothing. Otherwise the first selected
    // path is returned.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUiServices::openFileDialog(const FileDialog& dialog) {
    return fileDialog(dialog, false);
}

std::optional<std::string> QtUiServices::saveFileDialog(const FileDialog& dialog) {
    return fileDialog(dialog, true);
}

std::optional<int> QtUiServices::askNumber(const std::string& caption, const std::string& prompt,
                                           int initial) {
    bool ok = false;
    const int number =
        QInputDialog::getInt(parent_, qs(caption), qs(prompt), initial, INT_MIN, INT_MAX, 1, &ok);
    if (!ok) return std::nullopt;
    return number;
}

std::optional<int> QtUiServices::askLimitedNumber(const NumberDialog& dialog) {
    return NetNumberDialog::ask(dialog, parent_);
}

}  // namespace voz::gui
