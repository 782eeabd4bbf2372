/*
 * Tests QtUiServices and the conversion of pipe-separated file filters into Qt name filters. The
 * dialog tests queue their actions with whenOpen before they call the blocking UiServices method.
 * They then check the answer it returns: the message-box button that was pressed, a chosen save
 * path with the default extension added, or nothing when the dialog is cancelled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/file_filter.h"
#include "gui/qt_ui_services.h"

namespace voz::gui {
namespace {

TEST(FileFilter, PipeSeparatedFiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Filter strings alternate a name and its patterns, separated by '|'. A pattern with capitals
    // also gains its lower-case twin, patterns split on ';' are listed with spaces, and name pairs
    // are joined by ';;'. For example, '*.BIN;*.Hex' becomes '*.BIN *.bin *.Hex *.hex'. An empty
    // filter gives an empty result.
    for (const Case& c :
         {Case{"VOZ|*.Voz", "VOZ (*.Voz *.voz)"}, Case{"VOZ|*.voz", "VOZ (*.voz)"},
          Case{"Images|*.BIN;*.Hex|All|*.*", "Images (*.BIN *.bin *.Hex *.hex);;All (*.*)"},
          Case{"", ""}})
        EXPECT_EQ(qtNameFilters(c.filter), c.expected) << c.filter;
    // A leading '*.' or '.' is dropped, leaving the bare suffix.
    EXPECT_EQ(qtDefaultSuffix("*.voz"), "voz");
    EXPECT_EQ(qtDefaultSuffix(".voz"), "voz");
    EXPECT_EQ(qtDefaultSuffix("voz"), "voz");
}

// Acts on the dialog that opens next, like a person would.
void whenOpen(std::function<void(QWidget&)> user) {
    // The timer fires once the blocking dialog's own event loop is running, so activeModalWidget
    // is that dialog.
    QTimer::singleShot(0, [user] {
        QWidget* open = QApplication::activeModalWidget();
        ASSERT_NE(open, nullptr);
        user(*open);
    });
}

TEST(QtUiServices, MessageBoxAnswersWithTheButtonPressed) {
    QtUiServices ui;
    whenOpen([](QWidget& open) {
        auto& box = dynamic_cast<QMessageBox&>(open);
        EXPECT_EQ(box.windowTitle(), "DO-Dir Ireroridid");
        EXPECT_EQ(box.text(), "Ошибка доступа к файлу");
        // MessageKind::Error is shown with the Critical icon.
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.messageBox("DO-Dir Ireroridid", "Ошибка доступа к файлу",
                            UiServices::MessageKind::Error, UiServices::Buttons::YesNo),
              UiServices::Result::No);
}

TEST(QtUiServices, SaveDialogFiltersConfigurationsAndAddsTheExtension) {
    QTemporaryDir dir;
    QtUiServices ui;
    whenOpen([&](QWidget& open) {
        auto& dialog = dynamic_cast<QFileDialog&>(open);
        EXPECT_EQ(dialog.nameFilters(), QStringList{"VOZ (*.Voz *.voz)"});
        dialog.setDirectory(dir.path());
        // No extension is typed, so the returned path must gain '.voz' from the default extension.
        dialog.selectFile("modem7");
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    // The arguments are the filter, the default extension and an empty third field.
    const auto chosen = ui.saveFileDialog({"VOZ|*.Voz", "voz", {}});
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath("modem7.voz").toStdString());
}

TEST(QtUiServices, CancelledOpenDialogChoosesNothing) {
    QtUiServices ui;
    // Reject is the Cancel path, and it yields an empty optional.
    whenOpen([](QWidget& open) { dynamic_cast<QFileDialog&>(open).reject(); });
    EXPECT_FALSE(ui.openFileDialog({"VOZ|*.Voz", "voz", {}}).has_value());
}

}  // namespace
}  // namespace voz::gui
